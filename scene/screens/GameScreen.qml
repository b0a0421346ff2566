import QtQuick
import Engine
import ".."
import "../controls"

Item {
    id: screen

    readonly property bool lifelinesOnTop: questionRoom.y > 0
    readonly property Item beforeWallet: walkAway
    readonly property var confettiColors: [Theme.gold, Theme.goldLight, Theme.sky, Theme.right, Theme.gem, Theme.ink]

    objectName: "game"
    anchors.fill: parent
    visible: false

    Picture {
        objectName: ".glow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -240
        width: 1680
        height: 1320
        stretch: true
        source: "items/glow"
        color: "transparent"
    }
    StageLights { id: lights }

    // The way out starts the row where the language does, the ladder ends it, with the help below.
    IconButton {
        id: walkAway
        objectName: ".walk_away"
        x: Stage.mirrored ? parent.width - width - Theme.margin : Theme.margin
        y: Theme.gap
        icon: "exit"
        directional: true
        labelKey: "game_walk_away"
    }

    // All that belongs to the ladder, which an event game does without.
    Item {
        id: ladderGroup
        objectName: "+.ladder_group"
        anchors.fill: parent

        IconButton {
            objectName: ".ladder"
            x: Stage.mirrored ? Theme.margin : parent.width - width - Theme.margin
            y: Theme.gap
            icon: "ladder"
            labelKey: "game_ladder"
        }
        IconButton {
            objectName: ".help"
            x: Stage.mirrored ? Theme.margin : parent.width - width - Theme.margin
            y: 168
            icon: "help"
            labelKey: "help_title"
        }
        PrizeBanner { id: banner; anchors.horizontalCenter: parent.horizontalCenter; y: 168 }
    }
    EventHeader { x: Theme.margin; y: 168 }

    Row {
        id: pins
        anchors.horizontalCenter: parent.horizontalCenter
        y: 318
        spacing: 18
        layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            id: pinList
            model: 15

            Picture {
                required property int index

                objectName: ".pin." + index
                visible: false
                width: 48
                height: 48
            }
        }
    }

    Card {
        id: card
        x: Theme.margin
        y: stack.y + questionRoom.y
        width: Theme.contentWidth
        height: 564
        sheen: 1.15

        StateAnimator {
            id: question

            property real lift: 0

            objectName: "+.question_animator"
            anchors.fill: parent
            initial: "hidden"
            clips: ({
                hidden: { tracks: { opacity: 0 } },
                question_show_single: { tracks: { opacity: [[0, 0], [0.25, 1]], lift: [[0, 30], [0.4, 0, "OutCubic"]] } },
                question_hide: { tracks: { opacity: [[0, 1], [0.2, 0]], lift: [[0, 0], [0.2, -24, "InQuad"]] } }
            })

            Label {
                objectName: ".question"
                x: Theme.margin
                y: Theme.gap + question.lift
                width: parent.width - 2 * Theme.margin
                // With the timer the game gives the text a margin at both ends, of which only the upper one is needed.
                height: parent.height - 2 * Theme.gap + (timer.visible ? 108 : 0)
                weight: Font.Bold
            }
            Label { objectName: ".question_preview"; visible: false }
            Item {
                objectName: ".picture_question"
                visible: false

                Label { objectName: ".text" }
            }
        }
    }
    // The host perches on the card, or above the pins when those take the whole width.
    Picture {
        readonly property bool abovePins: pinList.count > 0 && pinList.itemAt(0).visible

        visible: ladderGroup.visible
        x: Stage.mirrored ? parent.width - width - 54 : 54
        y: (abovePins ? pins.y : stack.y + (screen.lifelinesOnTop ? -Theme.step : Theme.step)) - height
        width: abovePins ? 168 : 228
        height: width
        flipped: Stage.mirrored
        source: "mascot/" + lights.mood
    }
    CountdownRing {
        id: timer
        objectName: ".timer"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.y - (screen.lifelinesOnTop ? Theme.gap : Theme.margin)
    }

    Repeater {
        model: ["A", "B", "C", "D"]

        AnswerPlate {
            id: answer

            required property int index
            required property string modelData

            name: "game.answer." + index
            letter: modelData
            x: Theme.margin
            y: card.y + 600 + index * (height + Theme.gap)

            Item {
                objectName: "+.poll_track"
                anchors.fill: parent
                visible: false
                opacity: answer.lit || answer.mark ? 0 : 1

                Panel { anchors.fill: poll; radius: height / 2; color: Theme.well }
                SliderControl {
                    id: poll
                    objectName: ".poll"
                    anchors { fill: parent; margins: Theme.corner; topMargin: parent.height - 21; bottomMargin: 9 }
                    enabled: false

                    Panel {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.gold
                        fillAmount: poll.share
                        flipped: Stage.mirrored
                    }
                }
                Figure {
                    objectName: ".poll_percent"
                    x: Stage.mirrored ? Theme.gap : parent.width - width - Theme.gap
                    width: answer.endRoom - Theme.gap
                    height: parent.height
                    color: Theme.goldLight
                }
            }
        }
    }

    // After the answers, so that Tab comes to those first.
    // The game may move the lifelines to the front of this column, which pushes the question and its answers down.
    Column {
        id: stack
        x: Theme.margin
        y: 420
        spacing: Theme.gap

        Item { id: questionRoom; width: Theme.contentWidth; height: 1248 }
        LifelinePanel {}
    }

    Repeater {
        model: 4

        Emitter {
            required property int index

            objectName: ".answer." + index + ".confetti"
            x: 180
            y: card.y + 636 + index * 168
            width: screen.width - 2 * x
            height: 48
            colors: screen.confettiColors
            count: 36
            speed: 1000
            spread: 100
            gravity: 1700
            lifetime: 1.1
        }
    }

    AfterAnswer { panelTop: card.y + card.height + Theme.gap }
    MoneyTree { amount: banner.amount }

    Emitter {
        objectName: ".confetti"
        visible: false
        y: parent.height
        width: parent.width
        playOnEnable: true
        colors: screen.confettiColors
        count: 70
        duration: 0.4
        speed: 2500
        spread: 36
        gravity: 1300
        lifetime: 2.4
    }
}
