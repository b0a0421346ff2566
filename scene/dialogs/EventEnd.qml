import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The crest is the event's own icon.
Dialog {
    objectName: "event_end"
    titleKey: "event_end_title"
    crest: "modes/event"
    closable: false

    Label { objectName: ".name"; Layout.fillWidth: true; Layout.topMargin: -Theme.gap; size: Theme.textButton; weight: Font.ExtraBold; color: Theme.goldLight }
    TextRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Repeater {
            model: 3

            Picture {
                id: socket

                required property int index

                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: index === 1 ? Theme.gap : 0
                implicitWidth: index === 1 ? 252 : 192
                implicitHeight: implicitWidth
                source: "items/star_empty"

                Picture { objectName: ".star." + socket.index; anchors.fill: parent; source: "items/star" }
            }
        }
    }
    Panel {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.step
        implicitHeight: 240
        radius: Theme.corner
        color: Theme.well

        Label { x: Theme.gap; y: 18; width: parent.width - 2 * x; height: 60; size: Theme.textNote; key: "event_end_correct"; color: Theme.muted }
        Figure { objectName: ".correct"; x: Theme.gap; y: 72; width: parent.width - 2 * x; height: 150; size: Theme.textHuge }
    }
    Button { objectName: ".exit"; Layout.fillWidth: true; key: "event_end_exit"; icon: "calendar"; primary: true; takesBackKey: true }
}
