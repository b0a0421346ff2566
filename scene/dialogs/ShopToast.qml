import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

NewsBanner {
    objectName: "shop_toast"

    Picture { objectName: ".picture"; implicitWidth: 126; implicitHeight: 126 }
    ColumnLayout {
        spacing: 0

        Label { objectName: ".title"; Layout.fillWidth: true; key: "shop_toast"; size: Theme.textSmall; maxLines: 1; align: RichText.Leading; color: Theme.muted }
        Figure { objectName: ".name"; Layout.fillWidth: true; size: Theme.textButton; align: RichText.Leading }
    }
    Figure { objectName: ".price"; color: Theme.goldLight }
}
