import QtQuick
import Engine
import ".."

// Good news that drops in over any screen, stays for a moment and takes no input. Its contents form a row.
StateAnimator {
    id: banner

    default property alias contents: row.data
    // From 0, out of sight, to 1.
    property real drop: 0
    // How far down another banner pushes this one.
    property real pushed: 0
    readonly property real room: drop * (card.height + Theme.step)

    width: parent.width
    initial: "idle"
    clips: ({
        idle: { tracks: { drop: 0 } },
        unburn_anim: { tracks: { drop: [[0, 0], [0.45, 1, "OutBack"], [3.2, 1], [3.6, 0, "InQuad"]] }, next: "idle" }
    })

    Card {
        id: card
        objectName: "+.card"
        visible: banner.drop > 0
        x: Theme.margin
        y: Theme.gap + banner.pushed - (1 - banner.drop) * height
        width: Theme.contentWidth
        height: 168
        opacity: Math.min(1, banner.drop)
        borderColor: Theme.gold

        TextRow { id: row; anchors { fill: parent; margins: 18; leftMargin: Theme.corner; rightMargin: Theme.corner } }
        Emitter {
            z: -1
            y: parent.height
            width: parent.width
            playOnEnable: true
            sources: ["items/sparkle"]
            colors: [Theme.gold, Theme.goldLight, Theme.ink]
            count: 24
            duration: 0.7
            lifetime: 1.1
            particleSize: 42
            speed: 240
            spread: 360
            gravity: 300
        }
    }
}
