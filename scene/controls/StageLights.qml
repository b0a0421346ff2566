import QtQuick
import Engine
import ".."

// The lights behind a game or a duel: the animators ".light", which sweeps, and ".flash", which answers a tap.
Item {
    // How the host feels about the last answer: the name of one of its pictures.
    readonly property alias mood: flash.mood

    // One for each colour, because tinting a picture this large anew would cost a frame.
    component Flash: Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 840
        width: 1320
        height: 1020
        stretch: true
        source: "items/glow"
    }

    anchors.fill: parent

    StateAnimator {
        id: light

        property real strength: 0
        property real turn: 0

        objectName: ".light"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        clips: ({
            idle: {},
            start_game_anim: {
                tracks: { strength: [[0, 0], [0.3, 0.4], [1.5, 0]], turn: [[0, 0], [1.5, 24, "OutSine"]] },
                next: "idle"
            }
        })

        Picture {
            anchors.centerIn: parent
            width: 840
            height: 840
            opacity: light.strength
            rotation: light.turn
            source: "items/rays"
            color: Theme.goldLight
        }
    }
    StateAnimator {
        id: flash

        property real chosen: 0
        property real won: 0
        property real lost: 0
        property string mood: "host"
        readonly property var burst: [[0, 0.2], [0.12, 0.7], [1, 0]]

        objectName: ".flash"
        anchors.fill: parent
        clips: ({
            idle: {},
            flash_bg_click: { length: 2.4, tracks: { mood: "thinking", chosen: [[0, 0], [0.15, 0.4], [0.8, 0]] }, next: "idle" },
            flash_bg: { length: 2.4, tracks: { mood: "happy", won: burst }, next: "idle" },
            flash_bg_lose: { length: 2.4, tracks: { mood: "sad", lost: burst }, next: "idle" }
        })

        Flash { color: Theme.sky; opacity: flash.chosen }
        Flash { color: Theme.right; opacity: flash.won }
        Flash { color: Theme.wrong; opacity: flash.lost }
    }
}
