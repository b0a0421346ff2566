import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Item {
    // The picture of an ending, under its title. Its contents are the caption below.
    component Ending: Item {
        property alias picture: art.source

        width: parent.width
        height: 552

        Picture {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            y: 132
            width: 336
            height: 336
        }
    }
    component Title: Heading { x: Theme.margin; y: Theme.gap; width: parent.width - 2 * x; height: 108 }
    component Caption: Label { x: Theme.margin; y: 474; width: parent.width - 2 * x; height: 78; color: Theme.muted }
    component Prize: Panel {
        property alias key: words.key

        x: Theme.margin
        y: 570
        width: parent.width - 2 * x
        height: 240
        radius: Theme.corner
        color: Theme.well

        Label { id: words; x: Theme.gap; y: 18; width: parent.width - 2 * x; height: 60; size: Theme.textNote; color: Theme.muted }
    }
    component Amount: Figure { x: Theme.gap; y: 72; width: parent.width - 2 * x; height: 150; size: Theme.textHuge }

    objectName: "end"
    anchors.fill: parent
    visible: false

    Backdrop {}
    Card {
        objectName: "+.panel"
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: actions.y + actions.height + Theme.margin

        Picture {
            visible: withMoney.visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            width: 456
            height: 456
            source: "items/rays"
            color: Qt.alpha(Theme.goldLight, cup.visible ? 0.5 : 0.2)
        }
        Ending {
            id: cup
            objectName: "+.cup"
            picture: "items/trophy"

            Title { key: "end_title_top"; color: Theme.goldLight }
            Caption { key: "end_all_answered" }
        }
        Ending {
            objectName: "+.character"
            picture: withMoney.visible ? "mascot/happy" : "mascot/sad"

            Title { visible: withMoney.visible; key: "end_title_prize" }
            Title { visible: !withMoney.visible; key: "end_title" }
            Caption { objectName: ".caption" }
        }
        Prize {
            id: withMoney
            objectName: "+.with_money"
            key: "end_your_prize"

            Amount { objectName: ".prize"; color: Theme.goldLight }
        }
        Prize {
            objectName: "+.no_money"
            key: "end_no_prize"

            Amount { objectName: ".zero"; color: Theme.muted }
        }

        // The bonus and the ways on take turns in one place, so the panel keeps its size.
        Item {
            id: actions
            x: Theme.margin
            y: withMoney.y + withMoney.height + Theme.gap
            width: parent.width - 2 * x
            height: 504

            Item {
                objectName: "+.bonus_place"
                anchors.fill: parent

                ColumnLayout {
                    objectName: "+.bonus"
                    anchors.fill: parent
                    spacing: Theme.gap

                    Label { Layout.fillWidth: true; Layout.fillHeight: true; key: "end_bonus_title"; weight: Font.ExtraBold }
                    TextRow {
                        Layout.fillHeight: false
                        spacing: 18

                        Repeater {
                            model: 6

                            Panel {
                                required property int index

                                objectName: ".pin." + index
                                Layout.fillWidth: true
                                implicitHeight: 108
                                radius: Theme.gap
                                sheen: 1.12

                                Figure { objectName: ".label"; anchors { fill: parent; margins: 6 } color: Theme.dark }
                            }
                        }
                    }
                    Button { id: draw; objectName: ".draw_bonus"; Layout.fillWidth: true; primary: true; icon: "gift"; key: "end_draw_bonus" }
                    Button { objectName: ".skip_bonus"; Layout.fillWidth: true; implicitHeight: Theme.tapSize; key: "end_skip_bonus"; interactable: draw.interactable }
                }
            }
            ColumnLayout {
                objectName: "+.buttons"
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: Theme.gap

                Button { objectName: ".play_again"; visible: !cup.visible; Layout.fillWidth: true; implicitHeight: 168; textSize: Theme.textLarge; primary: true; icon: "refresh"; key: "end_play_again" }
                Button { objectName: ".play_again_won"; visible: cup.visible; Layout.fillWidth: true; implicitHeight: 168; textSize: Theme.textLarge; primary: true; icon: "refresh"; key: "end_play_again" }
                Button { objectName: ".share"; Layout.fillWidth: true; icon: "share"; key: "share" }
                Button { objectName: ".mistake"; Layout.fillWidth: true; icon: "flag"; key: "end_mistake" }
                Button { objectName: ".exit"; Layout.fillWidth: true; icon: "home"; key: "end_exit"; takesBackKey: true }
            }
        }
    }
    Emitter {
        objectName: ".confetti"
        visible: false
        y: -Stage.overscanY - Theme.margin
        width: parent.width
        colors: [Theme.gold, Theme.goldLight, Theme.sky, Theme.right, Theme.gem]
        playOnEnable: true
        count: 90
        duration: 4
        lifetime: 4
        direction: 270
        spread: 60
        speed: 300
        gravity: 360
    }
}
