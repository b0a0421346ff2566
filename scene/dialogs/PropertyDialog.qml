import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "property"
    titleKey: "shop_detail_title"

    Panel {
        objectName: "+.showcase"
        Layout.fillWidth: true
        implicitHeight: 552
        radius: Theme.corner
        color: Theme.well

        Picture { anchors.centerIn: parent; width: 552; height: 552; source: "items/glow"; color: Qt.alpha(Theme.gold, 0.4) }
        Picture { objectName: ".picture"; anchors.centerIn: parent; width: 456; height: 456 }
        Picture { objectName: ".mark"; x: Stage.mirrored ? parent.width - width - Theme.gap : Theme.gap; y: Theme.gap; width: 96; height: 96 }
    }
    Figure { objectName: ".name"; Layout.fillWidth: true; Layout.preferredHeight: 84; size: Theme.textTitle }
    TextRow {
        spacing: Theme.step

        Amount { objectName: ".price"; key: "shop_price" }
        Amount { objectName: ".available"; key: "shop_available" }
    }
    Label { objectName: ".currency"; Layout.fillWidth: true; size: Theme.textNote; color: Theme.wrongLight }
    // Nothing is bought by a press of Enter out of habit.
    Button { objectName: ".buy"; Layout.fillWidth: true; primary: true; takesFocus: false }
}
