import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// What an event game shows in place of the amount played for.
Card {
    component Counter: TextRow {
        property alias icon: mark.name
        property alias name: count.objectName
        property color tone

        Layout.fillWidth: false
        spacing: 6

        Icon { id: mark; implicitWidth: 42; implicitHeight: 42; color: parent.tone }
        Figure { id: count; Layout.preferredWidth: 60 }
    }

    objectName: ".event"
    width: Theme.contentWidth
    height: 180
    visible: false

    Picture {
        objectName: ".icon"
        x: Stage.mirrored ? parent.width - width - 18 : 18
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
    }
    Item {
        x: Stage.mirrored ? Theme.gap : 162
        width: parent.width - 162 - Theme.gap

        TextRow {
            y: 18
            width: parent.width
            height: 78

            Label { objectName: ".name"; Layout.fillWidth: true; Layout.fillHeight: true; size: Theme.textButton; weight: Font.ExtraBold; maxLines: 1; align: RichText.Leading }
            Counter { name: ".correct"; icon: "check"; tone: Theme.right }
            Counter { name: ".wrong"; icon: "cross"; tone: Theme.wrong }
        }
        TextRow {
            objectName: "+.bar"
            y: 102
            width: parent.width
            height: 54
            spacing: Theme.step

            Panel {
                id: track
                implicitWidth: 672
                implicitHeight: 42
                radius: height / 2
                color: Theme.well
                transform: Scale { origin.x: track.width / 2; xScale: Stage.mirrored ? -1 : 1 }

                // The game counts on this being 660 long.
                Item {
                    anchors { fill: parent; margins: 6 }

                    Panel { objectName: ".fill"; anchors.fill: parent; radius: height / 2; sheen: 1.15 }
                }
            }
            Figure { objectName: ".progress"; Layout.fillWidth: true; Layout.fillHeight: true; size: Theme.textNote; color: Theme.muted }
        }
    }
}
