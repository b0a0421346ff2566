import QtQuick
import Engine
import ".."

// The lights behind a game or a duel: the animators ".light", which sweeps, and ".flash", which answers a tap.
Item {
    // How the host feels about the last answer: the name of one of its pictures.
    readonly property alias mood: flash.mood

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

        property real strength: 0
        property color tone: Theme.sky
        property string mood: "host"

        function verdict(tone, mood) {
            return { length: 2.4, tracks: { tone, mood, strength: [[0, 0.2], [0.12, 0.7], [1, 0]] }, next: "idle" }
        }

        objectName: ".flash"
        anchors.fill: parent
        clips: ({
            idle: {},
            flash_bg_click: { length: 2.4, tracks: { mood: "thinking", strength: [[0, 0], [0.15, 0.4], [0.8, 0]] }, next: "idle" },
            flash_bg: verdict(Theme.right, "happy"),
            flash_bg_lose: verdict(Theme.wrong, "sad")
        })

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 840
            width: 1440
            height: 1080
            stretch: true
            opacity: flash.strength
            source: "items/glow"
            color: flash.tone
        }
    }
}
