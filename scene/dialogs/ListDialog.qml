import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// A screen of the game services: whatever is put into it, then a ".list" that the service fills.
Dialog {
    default property alias header: head.data

    panelHeight: 1680

    ColumnLayout { id: head; Layout.fillHeight: false }
    Label { objectName: ".failure"; Layout.fillWidth: true; visible: false; key: "game_services_failure"; color: Theme.muted }
    Scroller {
        objectName: ".list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: -inset
        spacing: Theme.step
    }
}
