import QtQuick
import Engine
import ".."

// An arc that turns for as long as something is being waited for.
StateAnimator {
    id: spinner

    property alias color: arc.color
    property alias thickness: arc.thickness
    property real turn: 0

    implicitWidth: 72
    implicitHeight: implicitWidth
    clips: ({ idle: { loop: true, tracks: { turn: [[0, 0], [1.1, 360, "Linear"]] } } })

    Ring { anchors.fill: parent; thickness: arc.thickness; color: Qt.alpha(arc.color, 0.2) }
    Ring { id: arc; anchors.fill: parent; thickness: 10; color: Theme.sky; fillAmount: 0.3; rotation: spinner.turn }
}
