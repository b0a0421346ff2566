import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The next four properties on the main menu. The cells appear when the shop has filled them.
Card {
    objectName: "shop_preview"
    implicitHeight: cells.y + cells.height + (cells.height > 0 ? Theme.gap : 0)

    TextRow {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: Theme.step }

        Label {
            objectName: ".title"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.step
            key: "shop_title"
            align: RichText.Leading
            weight: Font.ExtraBold
            color: Theme.goldLight
        }
        Button { objectName: ".open"; implicitWidth: 360; implicitHeight: Theme.tapSize; key: "shop_see_all"; textSize: Theme.textBody }
    }
    Grid {
        id: cells
        x: Theme.gap
        y: 144
        columns: 2
        spacing: Theme.step
        layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: 4

            PropertyCell {
                required property int index

                objectName: "." + index
                visible: false
                wide: true
            }
        }
    }
}
