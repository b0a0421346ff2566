import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The end of loading shows the outer object; games and duels hide the inner one.
Item {
    readonly property alias shown: page.visible
    readonly property Item beforeWallet: addQuestion

    objectName: "main_screen"
    anchors.fill: parent
    visible: false

    Item {
        id: page
        objectName: "menu"
        anchors.fill: parent

        StateAnimator {
            id: dawn

            property real burst: 0
            property real turn: 0

            objectName: ".background"
            // Behind the host.
            x: Stage.mirrored ? parent.width - width + 156 : -156
            y: -54
            width: 720
            height: 720
            clips: ({
                idle: {},
                start_game_anim: {
                    tracks: { burst: [[0, 0], [0.8, 1, "OutQuad"], [4, 0]], turn: [[0, 0], [4, 60, "Linear"]] },
                    next: "idle"
                }
            })

            Picture { anchors.fill: parent; source: "items/glow"; color: Qt.alpha(Theme.gold, 0.26) }
            Picture {
                anchors.fill: parent
                source: "items/rays"
                color: Theme.goldLight
                opacity: dawn.burst * 0.3
                rotation: dawn.turn
            }
        }

        HolidayDecorations {}

        // The top bar starts where the language does.
        AccountButton { x: Stage.mirrored ? parent.width - width - (Theme.margin - Theme.step) : Theme.margin - Theme.step; y: Theme.gap }
        TopButton {
            id: addQuestion
            objectName: ".add_question"
            x: Stage.mirrored ? parent.width - width - (Theme.margin + Theme.tapSize) : Theme.margin + Theme.tapSize
            icon: "edit"
            labelKey: "add_question_title"

            Panel { objectName: ".badge"; x: Stage.mirrored ? 12 : 78; y: 12; width: 30; height: 30; radius: 15; color: Theme.wrong }
        }
        TopButton { objectName: ".share"; x: Stage.mirrored ? parent.width - width - 792 : 792; icon: "share"; labelKey: "share" }
        TopButton { objectName: ".exit"; x: Stage.mirrored ? parent.width - width - 912 : 912; icon: "exit"; directional: true; labelKey: "menu_exit" }

        // The host and the title trade places in a mirrored menu, the host still looking towards the title.
        Picture {
            objectName: ".mascot"
            x: Stage.mirrored ? parent.width - width - Theme.margin : Theme.margin
            y: 150
            width: 312
            height: 312
            source: "mascot/host"
            flipped: Stage.mirrored
        }
        Tappable {
            id: logo
            objectName: ".logo"
            x: Stage.mirrored ? parent.width - width - 396 : 396
            y: 174
            width: 636
            height: 144
            labelKey: "menu_store"

            Figure {
                objectName: ".title"
                anchors.fill: parent
                text: "Corvantiske"
                size: 96
                color: logo.hovered && logo.interactable && !logo.pressed ? Theme.goldLight : Theme.gold
            }
        }
        Label {
            objectName: ".tagline"
            x: Stage.mirrored ? parent.width - width - 420 : 420
            y: 318
            width: 588
            height: 108
            key: "menu_tagline"
            size: Theme.textNote
            verticalAlign: 0.1
            color: Theme.muted
        }
        SpeechBubble { objectName: ".tip"; x: Stage.mirrored ? parent.width - width - 408 : 408; y: 318; width: 624; height: Theme.tapSize; key: "menu_tip" }

        Scroller {
            objectName: "+.scroller"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top; margins: Theme.margin - inset }
            anchors { topMargin: 456; bottomMargin: 0 }

            TextRow {
                Button {
                    objectName: ".play"
                    Layout.fillWidth: true
                    implicitHeight: 144
                    primary: true
                    key: "menu_play"
                    icon: "play"
                    textSize: Theme.textDisplay

                    Shine {}
                }
                Button {
                    objectName: ".duel"
                    implicitWidth: 384
                    implicitHeight: 144
                    color: Theme.sky
                    key: "menu_duel"
                    icon: "duel"
                    textSize: Theme.textLarge
                }
            }
            ModeSwitch { Layout.fillWidth: true }
            ChallengePanel { Layout.fillWidth: true }
            StatisticsPanel { Layout.fillWidth: true }
            ShopPreview { Layout.fillWidth: true }
        }

        Rectangle {
            id: bar
            x: -Stage.overscanX
            y: 1740
            width: parent.width + 2 * Stage.overscanX
            height: parent.height - y + Stage.overscanY
            color: Theme.panel

            Rectangle { width: parent.width; height: Theme.border; color: Theme.edge }
        }
        TextRow {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.step }
            spacing: 0

            BarButton {
                objectName: ".events"
                picture: "modes/event"
                key: "menu_events"

                Item {
                    objectName: ".badge"
                    x: parent.width / 2 + 18
                    y: 0
                    width: 48
                    height: 48

                    Panel { objectName: ".background"; anchors.fill: parent; radius: height / 2; color: Theme.gold }
                    Figure { objectName: ".count"; anchors.fill: parent; size: Theme.textSmall; color: Theme.dark }
                }
            }
            BarButton {
                objectName: ".shop"
                icon: "house"
                key: "menu_shop"

                Panel {
                    objectName: ".badge"
                    visible: false
                    x: parent.width / 2 + 18
                    width: Math.max(height, affordable.width + Theme.gap)
                    height: 48
                    radius: height / 2
                    color: Theme.gold

                    Figure { id: affordable; objectName: ".count"; anchors.centerIn: parent; size: Theme.textSmall; color: Theme.dark }
                }
            }
            BarButton { objectName: ".gems_shop"; icon: "shop"; key: "menu_gems" }
            BarButton { objectName: ".leaderboards"; icon: "leaderboard"; key: "menu_leaderboards" }
            BarButton { objectName: ".settings"; icon: "settings"; key: "menu_settings" }
            BarButton { objectName: ".language"; picture: "flags/en"; key: "menu_language" }
        }

        Prototype {
            objectName: ".sparkle"

            Picture { anchors.centerIn: parent; width: 66; height: 66; source: "items/sparkle" }
        }
    }

    component TopButton: Tappable {
        id: button

        property alias icon: glyph.name
        // A glyph that points somewhere turns round with the language.
        property bool directional: false

        y: Theme.gap

        Panel {
            anchors { fill: parent; margins: 9 }
            radius: width / 2
            color: button.pressed ? Theme.well : button.hovered ? Theme.edge : Theme.panel
        }
        Icon { id: glyph; anchors.centerIn: parent; width: 54; height: 54; flipped: button.directional && Stage.mirrored }
    }
}
