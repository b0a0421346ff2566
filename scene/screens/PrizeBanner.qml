import QtQuick
import Engine
import ".."
import "../controls"

// The amount played for, and the notice that covers it for a moment when a guaranteed prize has been reached.
Item {
    readonly property alias amount: figure.text

    width: 504
    height: 132

    StateAnimator {
        objectName: ".money"
        anchors.fill: parent
        clips: ({
            idle: {},
            money_add_anim: { tracks: { scale: [[0, 1], [0.06, 0.86], [0.45, 1, "OutBack"]] }, next: "idle" }
        })

        Panel {
            anchors.fill: parent
            radius: height / 2
            color: Theme.well
            borderWidth: Theme.border
            borderColor: Theme.gold
        }
        // The game brightens it with every level.
        Item {
            anchors.fill: parent
            opacity: 0.3

            Picture {
                objectName: ".shine"
                anchors { fill: parent; margins: Theme.border }
                stretch: true
                source: "items/glow"
                color: Qt.alpha(Theme.untinted, 0.2)
            }
        }
        Label {
            x: Theme.margin
            y: 9
            width: parent.width - 2 * x
            height: 42
            key: "game_playing_for"
            size: Theme.textSmall
            color: Theme.muted
        }
        Figure {
            id: figure
            objectName: ".amount"
            x: Theme.corner
            y: 42
            width: parent.width - 2 * x
            height: 84
            size: Theme.textDisplay
            color: Theme.goldLight
        }
    }
    StateAnimator {
        objectName: ".fireproof"
        anchors.fill: parent
        opacity: 0
        clips: ({
            idle: {},
            unburn_anim: {
                tracks: { opacity: [[0, 0], [0.12, 1], [2.2, 1], [2.6, 0]], scale: [[0, 0.6], [0.5, 1, "OutBack"]] },
                next: "idle"
            }
        })

        Panel { anchors.fill: parent; radius: height / 2; color: Theme.gold; sheen: 1.2 }
        Icon {
            x: Stage.mirrored ? parent.width - width - Theme.corner : Theme.corner
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            name: "shield"
            color: Theme.dark
        }
        Label {
            x: Stage.mirrored ? Theme.corner : 120
            width: parent.width - 120 - Theme.corner
            height: parent.height
            key: "game_prize_secured"
            weight: Font.ExtraBold
            color: Theme.dark
        }
    }
}
