import QtQuick
import Engine
import ".."

// The background, out to the window's edges.
Rectangle {
    id: sky

    // Twelve changes a second are smooth enough for stars, and leave most frames with nothing to draw.
    readonly property alias time: ticker.time

    x: -Stage.overscanX
    y: -Stage.overscanY
    width: parent.width + 2 * Stage.overscanX
    height: parent.height + 2 * Stage.overscanY
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.nightTop }
        GradientStop { position: 1; color: Theme.nightBottom }
    }

    Ticker { id: ticker; rate: 12; running: sky.visible }

    Repeater {
        model: 14

        Picture {
            required property int index
            readonly property real across: (index * 0.618 + 0.02) % 1
            // The lower ones keep beside the contents, between whose rows they would look like specks.
            readonly property real inset: (Stage.overscanX + Theme.margin - width) * (across * 2 % 1)

            x: index < 5 ? sky.width * across : index % 2 ? inset : sky.width - width - inset
            y: (index < 5 ? Stage.overscanY + 390 : sky.height) * ((index * index * 0.137 + index * 0.071 + 0.03) % 1)
            width: 12 + index % 3 * 8
            height: width
            source: "items/sparkle"
            color: index % 4 ? Theme.ink : Theme.goldLight
            opacity: 0.3 + 0.22 * Math.sin(sky.time * (0.5 + index % 5 * 0.11) + index * 2)
        }
    }
}
