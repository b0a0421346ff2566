import QtQuick
import Engine
import ".."

// A green disc with a tick: this is done.
Panel {
    radius: width / 2
    color: Theme.right
    sheen: 1.12

    Icon { anchors { fill: parent; margins: parent.width / 5 } name: "check"; color: Theme.dark }
}
