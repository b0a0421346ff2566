import QtQuick
import Engine
import ".."
import "../controls"

// The prize ladder, over the whole game screen. Its blocks stay active while it is closed, because the game goes on
// changing them; only what they draw is hidden.
StateAnimator {
    id: tree

    // The amount played for.
    property alias amount: figure.text
    // Set by the game: the panel has opened on a correct answer, so that amount has just been won.
    property bool justWon: false

    // What the clips move.
    property real presence: 0
    property real lift: 0
    property bool live: false

    readonly property bool drawn: presence > 0
    readonly property alias fireTime: flicker.time

    objectName: "money_tree"
    anchors.fill: parent
    clips: ({
        idle: {},
        moneytree_show: { tracks: { presence: [[0, 0], [0.2, 1]], lift: [[0, 96], [0.35, 0, "OutCubic"]], live: true } },
        moneytree_hide: { tracks: { presence: [[0, 1], [0.2, 0]], lift: [[0, 0], [0.2, 60, "InQuad"]] } }
    })

    // The flames flicker twenty times a second while the ladder shows.
    Ticker { id: flicker; rate: 20; running: tree.drawn }

    component Fire: Picture {
        property real phase: 0

        visible: false
        y: -9
        width: 96
        height: 96
        source: "items/flame"
        transformOrigin: Item.Bottom
        scale: visible ? 1 + 0.09 * Math.sin(tree.fireTime * 11 + phase) : 1
        rotation: visible ? 5 * Math.sin(tree.fireTime * 7 + phase) : 0
    }

    Rectangle {
        x: -Stage.overscanX
        y: -Stage.overscanY
        width: parent.width + 2 * Stage.overscanX
        height: parent.height + 2 * Stage.overscanY
        visible: tree.drawn
        opacity: tree.presence
        color: Theme.nightTop

        Blocker { anchors.fill: parent; visible: tree.live }
    }
    Tappable { objectName: ".anywhere"; anchors.fill: parent; visible: tree.live; labelKey: "close"; tabStop: false }

    Item {
        y: tree.lift
        width: parent.width
        height: parent.height
        opacity: tree.presence

        Picture {
            objectName: ".rays"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: -90
            width: 420
            height: 420
            source: "items/rays"
            color: Qt.alpha(Theme.gold, 0.16)
        }
        Item {
            anchors.fill: parent
            visible: tree.drawn

            Label {
                id: title
                objectName: ".title"
                visible: !tree.justWon
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.corner
                width: 672
                height: 54
                key: "game_playing_for"
                color: Theme.muted
            }
            Label { objectName: ".won_title"; visible: tree.justWon; anchors.fill: title; key: "end_your_prize"; color: Theme.muted }
            Figure {
                id: figure
                objectName: ".amount"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 84
                width: 672
                height: 120
                size: Theme.textHero
                color: Theme.goldLight
            }
            IconButton {
                objectName: ".close"
                x: parent.width - width - Theme.margin
                y: Theme.gap
                enabled: tree.live
                icon: "close"
                labelKey: "close"
                takesBackKey: true
                // A Return meant for the ladder closes it, and lands on nothing that comes after.
                takesFocus: true
            }
            Label { id: skipHint; objectName: ".skip_hint"; visible: false; x: Theme.margin; y: 1812; width: Theme.contentWidth; height: 72; key: "money_tree_skip"; color: Theme.muted }
            Label { objectName: ".close_hint"; anchors.fill: skipHint; key: "money_tree_close"; color: Theme.muted }
        }

        Repeater {
            model: 15

            Item {
                id: block

                required property int index
                // Set by the game: the plate is one of the bright ones.
                property bool revealed: true

                readonly property bool isTop: index === 14
                readonly property bool isGuaranteed: index === 4 || index === 9
                readonly property color lettering: isTop ? Theme.goldLight : !revealed ? Theme.muted : plate.color.a > 0.55 ? Theme.dark : Theme.ink

                objectName: ".block." + index
                x: (tree.width - width) / 2
                y: 1698 - index * 105
                width: 720
                height: 90

                Item {
                    anchors.fill: parent
                    visible: tree.drawn

                    Picture { id: plate; objectName: ".plate"; anchors.fill: parent; visible: !block.isTop; stretch: true }
                    Panel {
                        anchors.fill: parent
                        visible: block.isTop
                        radius: height / 2
                        color: Theme.panel
                        sheen: 1.3
                        borderWidth: 6
                        borderColor: Theme.gold
                    }
                    Panel {
                        objectName: ".glow"
                        anchors { fill: parent; margins: -6 }
                        radius: height / 2
                        hollow: true
                        borderWidth: 9
                        color: "transparent"
                    }
                    Figure {
                        x: Stage.mirrored ? parent.width - width - Theme.gap : Theme.gap
                        width: 84
                        height: 84
                        text: block.index + 1
                        size: Theme.textNote
                        color: block.lettering
                    }
                    Figure {
                        objectName: ".prize"
                        x: 120
                        width: parent.width - 2 * x
                        height: 84
                        size: block.isTop || block.isGuaranteed ? Theme.textLarge : Theme.textButton
                        color: block.lettering
                    }
                    Picture {
                        x: Stage.mirrored ? Theme.corner : parent.width - width - Theme.corner
                        y: 12
                        width: 60
                        height: 60
                        source: block.isTop ? "items/crown" : block.isGuaranteed ? "icons/shield" : ""
                        color: block.isTop ? Theme.untinted : block.lettering
                    }
                    Fire { objectName: ".fire_left"; x: -width - Theme.step }
                    Fire { objectName: ".fire_right"; x: parent.width + Theme.step; flipped: true; phase: 2 }
                }
            }
        }
    }
}
