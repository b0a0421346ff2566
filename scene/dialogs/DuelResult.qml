import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    id: result

    property bool won: false

    titleKey: won ? "duel_win_title" : "duel_lose_title"
    closable: false

    StateAnimator {
        id: animation

        property real pop: 1
        property real turn: 0

        objectName: ".animation"
        Layout.fillWidth: true
        implicitHeight: 360
        clips: ({
            idle: { tracks: { pop: [[0.2, 0], [0.8, 1, "OutBack"]], turn: [[0, 0], [4, 60, "OutSine"]] } }
        })

        Picture {
            anchors.centerIn: parent
            visible: result.won
            width: 456
            height: 456
            rotation: animation.turn
            source: "items/rays"
            color: Qt.alpha(Theme.goldLight, 0.5)
        }
        Picture {
            anchors.centerIn: parent
            width: 336
            height: 336
            scale: animation.pop
            source: result.won ? "items/trophy" : "mascot/sad"
        }
    }
    Label { objectName: ".text"; Layout.fillWidth: true; color: Theme.muted }
    Panel {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.step
        implicitHeight: 192
        radius: Theme.corner
        color: Theme.well

        // Read from the right in Arabic, so that the player's total stands on the player's side.
        Label {
            objectName: ".score"
            anchors { fill: parent; margins: Theme.gap }
            weight: Font.ExtraBold
            maxLines: 1
            size: Theme.textHuge
            color: result.won ? Theme.goldLight : Theme.ink
        }
    }
    Button { objectName: ".play_again"; Layout.fillWidth: true; primary: true; icon: "refresh"; key: "end_play_again" }
    Button { objectName: ".share"; Layout.fillWidth: true; icon: "share"; key: "share" }
    Button { objectName: ".exit"; Layout.fillWidth: true; icon: "home"; key: "end_exit"; takesBackKey: true }
}
