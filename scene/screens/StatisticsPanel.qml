import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The player's record on the main menu.
Card {
    component Tile: Panel {
        default property alias contents: foot.data
        property alias key: caption.key
        property alias aside: beside.data

        // Wider for a long caption; the row of tiles then scrolls.
        Layout.preferredWidth: Math.max(225, caption.implicitWidth + Theme.gap)
        Layout.fillHeight: true
        radius: Theme.gap
        color: Theme.well

        Label {
            id: caption
            objectName: ".caption"
            y: 8
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.textSmall
            color: Theme.muted
        }
        Figure {
            id: value
            objectName: ".value"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            size: Theme.textLarge
        }
        Item { id: beside; anchors { left: value.right; verticalCenter: value.verticalCenter } width: 48; height: 48 }
        Item { id: foot; anchors { fill: parent; topMargin: 114; margins: Theme.step } }
    }
    component Note: Label {
        objectName: ".note"
        width: parent.width
        height: 48
        size: Theme.textSmall
        maxLines: 1
        color: Theme.goldLight
    }
    component Gauge: Bar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 28
        fillName: ".bar"
    }
    component Face: Picture {
        objectName: ".face"
        anchors.fill: parent
    }

    objectName: "stats"
    implicitHeight: 384

    TextRow {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 18 }
        height: Theme.tapSize

        Picture { objectName: ".coins"; source: "items/coins"; implicitWidth: 108; implicitHeight: 108 }
        ColumnLayout {
            objectName: ".money"
            spacing: 0

            Figure { objectName: ".value"; Layout.fillWidth: true; align: RichText.Leading; size: Theme.textLarge; color: Theme.gold }
            TextRow {
                Label { objectName: ".note"; Layout.maximumWidth: 456; size: Theme.textSmall; maxLines: 1 }
                Bar { Layout.fillWidth: true; implicitHeight: 28; fillName: ".bar"; fillColor: Theme.gold }
            }
        }
        IconButton { objectName: "menu.achievements"; icon: "achievement"; labelKey: "menu_achievements" }
    }
    Flickable {
        objectName: "+.tiles"
        anchors { fill: parent; margins: Theme.gap; topMargin: 150 }
        contentWidth: tiles.width
        interactive: false
        clip: true

        TextRow {
            id: tiles
            height: 210
            spacing: Theme.step

            Tile {
                objectName: ".iq"
                key: "stats_iq"
                aside: [
                    Icon { objectName: ".up"; anchors.fill: parent; name: "chevron_down"; rotation: 180; color: Theme.right },
                    Icon { objectName: ".down"; anchors.fill: parent; name: "chevron_down"; color: Theme.wrong }
                ]

                Note {}
                Gauge {}
            }
            Tile {
                objectName: ".correct"
                key: "stats_correct"

                Note {}
                Gauge { fillColor: Theme.right }
            }
            Tile { objectName: ".wins"; key: "stats_wins"; Face {} }
            Tile { objectName: ".duels"; key: "stats_duels"; Face {} }
        }
        DragSurface { objectName: ".drag"; anchors.fill: tiles }
    }
}
