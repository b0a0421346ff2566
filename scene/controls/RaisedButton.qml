import QtQuick
import Engine
import ".."

// A rounded face on a darker lower edge, which sinks when pressed and lies flat when disabled.
// Its contents sit on the face.
Tappable {
    id: button

    default property alias contents: face.data
    property color color: Theme.edge
    property real borderWidth: 0
    property color borderColor: Theme.edge
    // Off for a button that the game locks for a moment and that should not blink meanwhile.
    property bool dimsWhenDisabled: true
    readonly property bool dimmed: dimsWhenDisabled && !interactable
    // Whichever of the two text colours stands out against the face.
    readonly property color contentColor: dimmed ? Theme.muted : color.hsvValue > 0.7 ? Theme.dark : Theme.ink
    readonly property color faceColor: dimmed ? Qt.alpha(Theme.edge, 0.35) : hovered && interactable ? Qt.lighter(color, 1.12) : color

    implicitHeight: Theme.buttonHeight

    Panel {
        visible: !button.dimmed
        y: Theme.lip
        width: parent.width
        height: parent.height - Theme.lip
        radius: button.radius
        color: Qt.darker(button.faceColor, button.faceColor.hsvValue > 0.7 ? 1.5 : 2.3)
    }
    Panel {
        id: face
        y: button.dimmed ? Theme.lip / 2 : button.pressed ? Theme.lip - 4 : 0
        width: parent.width
        height: parent.height - Theme.lip
        radius: button.radius
        color: button.faceColor
        sheen: 1.08
        borderWidth: button.borderWidth
        borderColor: button.borderColor
    }
}
