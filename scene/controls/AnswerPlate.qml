import QtQuick
import Engine
import ".."

// One answer of a game or a duel. The button is called `name`, and this animator `name`.animator. Contents sit on the
// button's face, whose trailing end is free for them until a verdict's mark appears there.
StateAnimator {
    id: plate

    default property alias contents: button.contents
    required property string name
    required property string letter
    // How long a chosen answer keeps the player waiting, and how long each verdict is shown.
    property real suspenseTime: 0.9
    property real correctTime: 1.1
    property real wrongTime: 1.6
    property real endRoom: 132
    // For answers that another player wrote: one too long for its plate ends in an ellipsis.
    property bool elides: false

    // What the clips move.
    property real presence: 1
    property real lift: 0
    property real shake: 0
    property color tone: Theme.panel
    property real halo: 0
    property string mark
    property real markScale: 1
    property bool live: true

    readonly property bool lit: tone.hsvValue > 0.7
    readonly property color brightSky: Qt.lighter(Theme.sky, 1.25)
    readonly property color brightRight: Qt.lighter(Theme.right, 1.13)
    readonly property var whenClicked: ({ to: "clicked", trigger: "clicked" })
    readonly property var gone: ({ tracks: { presence: 0, live: false } })
    readonly property var appearing: ({
        tracks: { presence: [[0, 0], [0.18, 1]], lift: [[0, 42], [0.36, 0, "OutBack"]] },
        next: [whenClicked, "idle"]
    })
    readonly property var markPop: [[0, 0], [0.35, 1, "OutBack"]]
    readonly property var revealing: ({
        length: wrongTime,
        tracks: {
            tone: [[0, Theme.panel], [0.25, Theme.panel], [0.35, Theme.right], [0.55, brightRight], [0.75, Theme.right],
                   [0.95, brightRight], [1.15, Theme.right]],
            halo: [[0.25, 0], [0.55, 1], [0.75, 0.2], [0.95, 1], [1.3, 0]],
            mark: "check",
            markScale: [[0.3, 0], [0.65, 1, "OutBack"]]
        },
        next: "shown_correct"
    })

    objectName: "+" + name + ".animator"
    width: Theme.contentWidth
    height: 144
    initial: "reset_single"
    clips: ({
        reset_single: gone,
        reset: gone,
        game_button_show_single: appearing,
        game_button_show: appearing,
        idle: { next: [whenClicked] },
        game_button_hide: { tracks: { presence: [[0, 1], [0.16, 0]], lift: [[0, 0], [0.16, 24]], live: false } },
        clicked: {
            length: suspenseTime,
            tracks: {
                tone: [[0, Theme.sky], [suspenseTime / 2, brightSky], [suspenseTime, Theme.sky]],
                halo: [[0, 0], [suspenseTime / 2, 1], [suspenseTime, 0.3]]
            },
            next: [{ to: "correct", trigger: "correct", atEnd: true }, { to: "wrong", trigger: "wrong", atEnd: true }]
        },
        correct: {
            length: correctTime,
            tracks: {
                tone: [[0, brightRight], [0.5, Theme.right]],
                lift: [[0, 0], [0.14, -18, "OutQuad"], [0.55, 0, "OutBounce"]],
                halo: [[0, 1], [correctTime, 0]],
                mark: "check",
                markScale: markPop
            },
            next: "shown_correct"
        },
        wrong: {
            length: wrongTime,
            tracks: {
                tone: Theme.wrong,
                shake: [[0, 0], [0.06, -21], [0.15, 18], [0.24, -12], [0.33, 6], [0.42, 0]],
                mark: "cross",
                markScale: markPop
            },
            next: "shown_wrong"
        },
        correct_flashing: revealing,
        timer_wrong_answer_correct_flashing: revealing,
        shown_correct: { tracks: { tone: Theme.right, mark: "check" } },
        shown_wrong: { tracks: { tone: Theme.wrong, mark: "cross" } }
    })

    component Letter: Figure {
        width: 120
        height: parent.height
        size: Theme.textButton
        color: plate.lit ? Theme.dark : Theme.gold
    }
    component Words: Label {
        width: plate.width - 120 - plate.endRoom
        height: button.height - Theme.lip
        size: 52
        richText: false
        elides: plate.elides
        weight: Font.Bold
        color: button.contentColor
    }
    // Decides the font size. A short answer may fill one line, a long one two smaller ones.
    component Measure: Words {
        visible: false
        elides: false
        height: text.length > 28 ? 100 : 66
    }

    // The empty seat of an answer that has not come yet, or has been taken away.
    Panel {
        anchors { fill: parent; topMargin: Theme.lip }
        visible: plate.presence < 1
        radius: Theme.corner
        color: Theme.emptySeat
    }
    Panel {
        anchors { fill: button; margins: -9 }
        visible: plate.halo > 0
        radius: Theme.corner + 9
        color: Qt.alpha(plate.mark ? Theme.right : Theme.sky, 0.4 * plate.halo)
    }
    RaisedButton {
        id: button
        objectName: plate.name
        x: plate.shake
        y: plate.lift
        width: plate.width
        height: plate.height
        opacity: plate.presence
        enabled: plate.live
        dimsWhenDisabled: false
        takesFocus: true
        color: plate.tone
        borderWidth: plate.lit ? 0 : Theme.border
        borderColor: hovered && interactable ? Theme.sky : Theme.edge

        Letter { objectName: ".letter"; x: Theme.step }
        Words { objectName: ".text"; x: 120; align: RichText.Left }
        Letter { objectName: ".rtl_letter"; visible: false; x: parent.width - width - Theme.step; text: plate.letter }
        Words { objectName: ".rtl_text"; visible: false; x: plate.endRoom; align: RichText.Right }
        Measure { objectName: ".measure" }
        Measure { objectName: ".rtl_measure" }
        Panel {
            x: Stage.mirrored ? Theme.corner : parent.width - width - Theme.corner
            anchors.verticalCenter: parent.verticalCenter
            visible: plate.mark !== ""
            width: 72
            height: 72
            radius: 36
            scale: plate.markScale
            color: Theme.dark

            Icon { anchors { fill: parent; margins: 15 } name: plate.mark }
        }
    }
}
