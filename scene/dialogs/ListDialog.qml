import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// A screen of the game services: whatever is put into it, then a ".list" that the service fills.
Dialog {
    default property alias header: head.data
    // The list is as tall as its rows, within these.
    property real shortestList: 0
    property real tallestList: 1332

    ColumnLayout { id: head; Layout.fillHeight: false; spacing: Theme.gap }
    Label { objectName: ".failure"; Layout.fillWidth: true; visible: false; key: "game_services_failure"; color: Theme.muted }
    Scroller {
        objectName: ".list"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(shortestList, Math.min(contentHeight, tallestList))
        Layout.margins: -inset
        spacing: Theme.step
    }
}
