import QtQuick
import Engine
import ".."

// Dims the whole window and takes its input away. Its parent covers the canvas. Fully faded in, it is still sheer.
Rectangle {
    x: -Stage.overscanX
    y: -Stage.overscanY
    width: parent.width + 2 * Stage.overscanX
    height: parent.height + 2 * Stage.overscanY
    color: Qt.alpha(Theme.backdrop, 1)
    opacity: Theme.backdrop.a

    Blocker { anchors.fill: parent }
}
