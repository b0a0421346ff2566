import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// One event in the events dialog. The game shows the parts that suit the event's status.
Item {
    id: card

    // A link or a notice has led to this event.
    property bool highlighted: false

    Layout.fillWidth: true
    implicitHeight: 252

    Picture { objectName: ".background"; anchors.fill: parent; stretch: true }
    Panel {
        anchors.fill: parent
        visible: card.highlighted
        radius: Theme.corner
        hollow: true
        borderWidth: 2 * Theme.border
        color: Theme.goldLight
    }
    // What has to be in view for the whole card to be seen while it pulses.
    Item { objectName: ".reach"; anchors { fill: parent; margins: -Theme.step } }
    Picture {
        objectName: ".icon"
        x: Stage.mirrored ? parent.width - width - Theme.gap : Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: 180
    }
    Item {
        x: Stage.mirrored ? Theme.gap : 228
        y: countdown.visible ? 42 : 18
        width: parent.width - 228 - Theme.gap

        Label { objectName: ".name"; width: parent.width; height: 78; size: Theme.textButton; weight: Font.ExtraBold; maxLines: 1; align: RichText.Leading }
        TextRow {
            id: countdown
            objectName: ".countdown"
            y: 84
            width: parent.width
            height: 72
            spacing: Theme.step

            Icon { name: "timer"; color: Theme.muted; implicitWidth: 48; implicitHeight: 48 }
            Label { objectName: ".text"; Layout.fillWidth: true; Layout.fillHeight: true; size: Theme.textNote; color: Theme.muted; maxLines: 1; align: RichText.Leading }
        }
        Item {
            x: Stage.mirrored ? parent.width - width : 0
            y: 90
            width: 324
            height: Theme.tapSize

            Item {
                objectName: ".progress"
                anchors.fill: parent

                Figure { objectName: ".text"; width: parent.width; height: 60; size: Theme.textNote; color: Theme.muted; align: Stage.mirrored ? RichText.Right : RichText.Left }
                TextRow {
                    y: 72
                    spacing: 6

                    Repeater {
                        model: 5

                        Picture { required property int index; objectName: "." + index; implicitWidth: 60; implicitHeight: 30 }
                    }
                }
            }
            TextRow {
                id: stars
                objectName: ".stars"
                anchors.verticalCenter: parent.verticalCenter
                x: Stage.mirrored ? parent.width - width : 0
                spacing: Theme.step

                Repeater {
                    model: 3

                    Picture { required property int index; objectName: "." + index; implicitWidth: 90; implicitHeight: 90 }
                }
            }
        }
        Button {
            objectName: ".play"
            x: Stage.mirrored ? 0 : parent.width - width
            y: 90
            width: 264
            height: Theme.tapSize
            textSize: Theme.textBody
            // One main action: the first event that is still open.
            primary: !stars.visible && card.y === 0
        }
    }
}
