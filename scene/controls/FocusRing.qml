import QtQuick
import Engine
import ".."

// Shows that its parent has the keyboard, while a key can do something there.
Panel {
    anchors { fill: parent; margins: -8 }
    visible: parent.activeFocus && parent.interactable
    radius: Theme.corner + 8
    hollow: true
    borderWidth: 6
    color: Theme.ink
}
