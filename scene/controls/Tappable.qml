import QtQuick
import Engine
import ".."

// Anything a player can tap. It brings the focus ring and the accessible name, and leaves the look to its contents.
Control {
    id: control

    property real radius: Theme.corner

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize
    Accessible.role: Accessible.Button
    Accessible.name: label

    FocusRing { z: 1; radius: control.radius + 8 }
}
