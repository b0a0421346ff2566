import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// Takes the answers' place once the verdict is in. The question stays readable, and the ladder's button within reach.
Item {
    id: sheet

    required property real panelTop
    // Set by the game.
    property bool answeredCorrectly: true

    objectName: "after_answer"
    anchors.fill: parent
    visible: false

    // The game fades this colour; the shade and the panel follow it.
    Rectangle { id: fader; objectName: ".backdrop" }
    Rectangle {
        x: -Stage.overscanX
        y: sheet.panelTop - 120
        width: parent.width + 2 * Stage.overscanX
        height: parent.height + Stage.overscanY - y
        opacity: fader.color.a
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.backdrop, 0) }
            GradientStop { position: 0.15; color: Theme.backdrop }
        }

        Blocker { anchors.fill: parent }
    }

    Card {
        objectName: "+.panel"
        x: Theme.margin - Theme.step
        y: sheet.panelTop
        width: parent.width - 2 * x
        height: parent.height - y - Theme.gap
        opacity: Math.min(1, 3 * fader.color.a)

        ColumnLayout {
            anchors { fill: parent; margins: Theme.corner }
            spacing: Theme.gap

            Heading { objectName: ".praise"; Layout.fillWidth: true; Layout.preferredHeight: 84; visible: sheet.answeredCorrectly; key: "after_answer_right"; color: Theme.goldLight }
            Heading { objectName: ".comfort"; Layout.fillWidth: true; Layout.preferredHeight: 84; visible: !sheet.answeredCorrectly; key: "after_answer_wrong" }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.corner
                color: Theme.well
                borderWidth: Theme.border
                borderColor: Theme.right

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.corner

                    TextRow {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.step

                        Icon { name: "check"; implicitWidth: 42; implicitHeight: 42; color: Theme.right }
                        Label { objectName: ".caption"; key: "after_answer_correct"; size: Theme.textNote; color: Theme.muted }
                    }
                    Label {
                        objectName: ".correct"
                        width: parent.width
                        height: Math.min(168, parent.parent.height - 72)
                        size: Theme.textHero
                        richText: false
                        weight: Font.ExtraBold
                    }
                }
            }
            TextRow {
                Layout.fillHeight: false

                // Where no explanation is to be had, the row asks for the player's opinion instead.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Theme.tapSize

                    Label {
                        anchors { fill: parent; margins: Theme.step; topMargin: 0 }
                        visible: !explain.interactable
                        key: "after_answer_opinion"
                        align: RichText.Leading
                        size: Theme.textNote
                        color: Theme.muted
                    }
                    RaisedButton {
                        id: explain

                        objectName: ".explain"
                        anchors.fill: parent
                        opacity: interactable ? 1 : 0
                        label: offer.text

                        Panel {
                            objectName: ".progress"
                            anchors.fill: parent
                            radius: Theme.corner
                            color: Qt.alpha(Theme.sky, 0.45)
                            fillAmount: 0
                            flipped: Stage.mirrored
                        }
                        TextRow {
                            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                            spacing: Theme.step

                            Icon { objectName: ".icon"; name: "help" }
                            Label { id: offer; objectName: ".label"; Layout.fillWidth: true; Layout.fillHeight: true; weight: Font.ExtraBold }
                        }
                    }
                }
                IconButton { objectName: ".like"; icon: "like"; labelKey: "after_answer_like" }
                IconButton { objectName: ".dislike"; icon: "dislike"; labelKey: "after_answer_dislike" }
                IconButton { objectName: ".report"; icon: "flag"; labelKey: "bug_report_title" }
            }
            RaisedButton {
                objectName: ".continue"
                Layout.fillWidth: true
                takesFocus: true
                labelKey: "after_answer_continue"
                color: Theme.gold

                Panel { objectName: ".countdown"; anchors.fill: parent; radius: Theme.corner; color: Theme.goldLight; flipped: Stage.mirrored }
                Label {
                    objectName: ".label"
                    anchors { fill: parent; margins: Theme.step }
                    key: "after_answer_continue"
                    size: Theme.textButton
                    weight: Font.ExtraBold
                    color: Theme.dark
                }
            }
        }
    }
}
