import QtQuick
import Engine
import ".."

// A streak of light, named ".shine", that waits beside a button's face for its sweep.
Item {
    anchors { fill: parent; leftMargin: Theme.step; rightMargin: Theme.step }
    clip: true

    Picture {
        objectName: ".shine"
        anchors.centerIn: parent
        width: parent.height * 1.2
        height: parent.height
        stretch: true
        source: "items/shine"
        opacity: 0.6
    }
}
