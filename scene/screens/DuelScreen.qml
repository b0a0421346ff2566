import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"
import "../dialogs"

// The search, and then the duel. The player's side is where the language starts: the left, or in Arabic the right.
Item {
    id: screen

    readonly property real answersTop: 1068
    readonly property real answerPitch: 168

    component Fighter: Card {
        id: fighter

        property color tint
        property bool onTheRight: false

        x: onTheRight ? parent.width - width - Theme.margin : Theme.margin
        y: 174
        width: 372
        height: 192

        Portrait {
            id: portrait
            x: fighter.onTheRight ? parent.width - width - Theme.gap : Theme.gap
            y: Theme.gap
            implicitWidth: 144
            pictureName: ".avatar"
            ringColor: fighter.tint
        }
        Figure {
            objectName: ".score"
            x: fighter.onTheRight ? Theme.step : portrait.x + portrait.width + Theme.step
            y: portrait.y
            width: 180
            height: portrait.height
            size: Theme.textHero
            color: Theme.goldLight
        }
        Figure {
            objectName: ".name"
            x: fighter.onTheRight ? parent.width - width - Theme.step : Theme.step
            y: parent.height + 6
            width: 468
            height: 66
            size: Theme.textNote
            weight: Font.Bold
            align: fighter.onTheRight ? RichText.Right : RichText.Left
            richText: false
            elides: true
        }
    }
    // Who chose an answer. The game draws the icon at about three tenths of its size.
    component Pick: Item {
        y: 66

        Portrait {
            objectName: ".icon"
            anchors.centerIn: parent
            visible: false
            implicitWidth: 372
            ringWidth: 24
            pictureName: ".picture"
            ringName: ".ring"
        }
        Item {
            objectName: ".points"
            visible: false

            Panel {
                anchors { centerIn: parent; verticalCenterOffset: -72 }
                width: 120
                height: 66
                radius: 33
                color: Theme.dark

                Figure { objectName: ".text"; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } size: Theme.textButton }
            }
        }
    }

    objectName: "duel"
    anchors.fill: parent
    visible: false

    StageLights { id: lights }

    IconButton {
        objectName: ".give_up"
        visible: !search.visible
        x: Stage.mirrored ? parent.width - width - Theme.margin : Theme.margin
        y: Theme.gap
        icon: "flag"
        labelKey: "duel_give_up_confirm"
    }
    Heading { x: 192; y: Theme.gap; width: parent.width - 2 * x; height: Theme.tapSize; key: "menu_duel"; size: Theme.textDisplay }

    Fighter { objectName: ".player"; onTheRight: Stage.mirrored; tint: Theme.sky }
    Fighter { id: opponent; objectName: ".opponent"; visible: false; onTheRight: !Stage.mirrored; tint: Theme.gold }
    Card {
        anchors.fill: opponent
        visible: !opponent.visible
        color: Theme.emptySeat

        Spinner { anchors.centerIn: parent; implicitWidth: 168; color: Theme.gold }
        Icon { anchors.centerIn: parent; width: 84; height: 84; name: "person"; color: Theme.muted }
    }
    Picture { anchors.centerIn: timer; visible: !timer.visible; width: 168; height: 168; source: "modes/duel" }
    CountdownRing {
        id: timer
        objectName: ".timer"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: opponent.verticalCenter }
        pathRadius: 82
    }

    Card {
        x: Theme.margin
        y: 456
        width: Theme.contentWidth
        height: 576
        sheen: 1.15

        StateAnimator {
            id: question

            property real presence: 1
            property real lift: 0
            property real announced: 0

            objectName: "+.question_animator"
            anchors.fill: parent
            clips: ({
                idle: {},
                question_show: { tracks: { presence: [[0, 0], [0.25, 1]], lift: [[0, 30], [0.4, 0, "OutCubic"]] } },
                question_hide: {
                    tracks: {
                        presence: [[0, 1], [0.2, 0]],
                        lift: [[0, 0], [0.2, -24, "InQuad"]],
                        announced: [[0.2, 0], [0.55, 1, "OutBack"]]
                    }
                }
            })

            Label {
                objectName: ".question"
                x: Theme.margin
                y: Theme.gap + question.lift
                width: parent.width - 2 * Theme.margin
                height: parent.height - 2 * Theme.gap
                opacity: question.presence
                size: Theme.textTitle
                weight: Font.Bold
                // The other player may have written it.
                richText: false
                elides: true
            }
            Heading {
                objectName: ".ready"
                anchors { fill: parent; margins: Theme.margin }
                opacity: Math.min(question.announced, 1)
                scale: 0.6 + 0.4 * question.announced
                size: Theme.textHero
                color: Theme.goldLight
            }
        }
    }

    Item {
        id: search
        objectName: ".search"
        x: Theme.margin
        y: screen.answersTop
        width: Theme.contentWidth
        height: 648

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; width: 432; height: 432; flipped: Stage.mirrored; source: "mascot/thinking" }
        Label { objectName: ".text"; y: 468; width: parent.width; height: 156; size: Theme.textLarge; weight: Font.Bold }
    }
    Button {
        objectName: ".cancel"
        x: Theme.margin
        y: 1740
        width: Theme.contentWidth
        key: "duel_cancel"
        takesBackKey: true
    }

    // The seats of the answers before the first question.
    Repeater {
        model: 4

        Panel {
            required property int index

            visible: !search.visible && !answers.visible
            x: Theme.margin
            y: screen.answersTop + index * screen.answerPitch + Theme.lip
            width: Theme.contentWidth
            height: 132
            radius: Theme.corner
            color: Theme.emptySeat
        }
    }
    Item {
        id: answers
        objectName: ".answers"
        anchors.fill: parent
        visible: false

        Repeater {
            model: ["A", "B", "C", "D"]

            AnswerPlate {
                required property int index
                required property string modelData

                name: "duel.answer." + index
                letter: modelData
                x: Theme.margin
                y: screen.answersTop + index * screen.answerPitch
                endRoom: 240
                suspenseTime: 1.45
                elides: true
            }
        }
    }
    Repeater {
        model: 4

        Item {
            required property int index

            objectName: ".icons." + index
            x: Theme.margin
            y: screen.answersTop + index * screen.answerPitch

            // Each player's pick sits on that player's side: one on the letter, the other where the answer ends.
            Pick { objectName: ".player"; x: Stage.mirrored ? Theme.contentWidth - 60 : 60 }
            Pick { objectName: ".opponent"; x: Stage.mirrored ? 174 : Theme.contentWidth - 174 }
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1728
        visible: !search.visible && !waiting.visible
        width: 180
        height: 180
        flipped: Stage.mirrored
        source: "mascot/" + lights.mood
    }
    Card {
        id: waiting
        objectName: ".waiting"
        visible: false
        x: Theme.margin
        y: 1752
        width: Theme.contentWidth
        height: Theme.tapSize

        TextRow {
            anchors.centerIn: parent

            Spinner { implicitWidth: 60 }
            Label { objectName: ".text"; Layout.maximumWidth: 828; Layout.maximumHeight: 108; key: "duel_waiting" }
        }
    }

    Dialog {
        objectName: "duel_give_up"
        titleKey: "duel_give_up_title"
        crest: "mascot/thinking"
        closable: false

        Message { key: "duel_give_up_text" }
        Button { objectName: ".cancel"; Layout.fillWidth: true; key: "duel_give_up_cancel"; primary: true; takesBackKey: true }
        Button { objectName: ".confirm"; Layout.fillWidth: true; key: "duel_give_up_confirm"; icon: "flag" }
    }
    DuelResult { objectName: "duel_win"; won: true }
    DuelResult { objectName: "duel_lose" }
}
