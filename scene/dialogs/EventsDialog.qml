import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    // A header that folds the cards under it away.
    component Section: ColumnLayout {
        id: section

        property alias key: caption.key
        property color tone

        Layout.fillWidth: true
        spacing: 0

        Tappable {
            id: header
            objectName: ".header"
            Layout.fillWidth: true
            label: caption.text

            Panel {
                anchors { fill: parent; topMargin: Theme.step; bottomMargin: Theme.step }
                visible: header.hovered || header.pressed
                radius: Theme.corner
                color: header.pressed ? Theme.well : Theme.edge
            }
            TextRow {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Panel { implicitWidth: 24; implicitHeight: 24; radius: 12; color: section.tone }
                Label { id: caption; objectName: ".label"; Layout.fillWidth: true; Layout.fillHeight: true; weight: Font.ExtraBold; align: RichText.Leading }
                Icon { objectName: ".icon"; name: "minus"; color: Theme.muted; implicitWidth: 48; implicitHeight: 48 }
            }
        }
        ColumnLayout { objectName: ".cards"; Layout.fillWidth: true; transformOrigin: Item.Top; spacing: Theme.gap }
    }

    objectName: "events"
    titleKey: "menu_events"
    panelHeight: 1776

    Scroller {
        objectName: "+.scroller"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: -inset
        spacing: Theme.step

        Section { objectName: ".live"; key: "events_live"; tone: Theme.sky }
        Section { objectName: ".upcoming"; key: "events_upcoming"; tone: Theme.goldLight }
        Section { objectName: ".completed"; key: "events_completed"; tone: Theme.right }
    }
    Prototype {
        objectName: ".card"
        visible: false

        EventCard {}
    }
}
