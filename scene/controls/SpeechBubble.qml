import QtQuick
import Engine
import ".."

// A tip whose tail points back along the row, to the left or in a mirrored scene to the right: ".panel", ".body",
// ".tail" and ".text".
Item {
    property alias key: words.key

    transformOrigin: Stage.mirrored ? Item.Right : Item.Left

    Tappable {
        objectName: "+.panel"
        anchors.fill: parent
        visible: false
        label: words.text

        Panel {
            objectName: ".tail"
            anchors.verticalCenter: parent.verticalCenter
            x: Stage.mirrored ? parent.width - width + 14 : -14
            width: 42
            height: 42
            radius: 8
            rotation: 45
            color: Theme.ink
        }
        Panel { objectName: ".body"; anchors.fill: parent; radius: Theme.corner; color: Theme.ink }
        Label {
            id: words
            objectName: ".text"
            anchors { fill: parent; margins: Theme.step; leftMargin: Theme.gap; rightMargin: Theme.gap }
            size: Theme.textNote
            weight: Font.Bold
            color: Theme.dark
        }
    }
}
