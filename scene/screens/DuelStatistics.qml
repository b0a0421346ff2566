import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The player's record on the duel menu: who they are, how often they win, and the counts.
Card {
    id: card

    component Line: RowLayout {
        height: 108
        width: parent.width
        spacing: Theme.step
        layoutDirection: parent.direction
    }
    component Count: Panel {
        id: count

        property alias key: caption.key
        property alias name: value.objectName
        property alias icon: glyph.name
        property alias tint: glyph.color

        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.gap
        color: Theme.well

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: 18
            layoutDirection: count.parent.layoutDirection

            Icon { id: glyph; implicitWidth: 48; implicitHeight: 48 }
            Label { id: caption; Layout.fillWidth: true; Layout.fillHeight: true; align: RichText.Leading; size: Theme.textNote; color: Theme.muted }
            Figure { id: value; Layout.maximumWidth: 150; size: Theme.textButton }
        }
    }
    component Table: Column {
        property int direction

        x: Theme.gap
        y: 312
        width: parent.width - 2 * x
        spacing: Theme.step

        Line {
            objectName: "+.played_row"

            Count { name: ".played"; key: "duel_stats_played"; icon: "duel"; tint: Theme.sky }
        }
        Line {
            objectName: "+.results_row"

            Count { name: ".wins"; key: "duel_stats_wins"; icon: "trophy"; tint: Theme.gold }
            Count { name: ".losses"; key: "duel_stats_losses"; icon: "flag"; tint: Theme.muted }
        }
        Line {
            objectName: "+.answers_row"

            Count { name: ".correct"; key: "duel_stats_correct"; icon: "check"; tint: Theme.right }
            Count { name: ".wrong"; key: "duel_stats_wrong"; icon: "cross"; tint: Theme.wrong }
        }
    }
    component Dot: Panel {
        anchors.centerIn: parent
        height: width
        radius: width / 2
        color: Theme.gold
    }

    objectName: ".stats"
    height: 684

    TextRow {
        x: Theme.corner
        y: Theme.gap
        width: parent.width - 2 * x
        height: 264

        Portrait { pictureName: "duel_menu.avatar"; implicitWidth: 192; ringWidth: 8 }
        Figure {
            objectName: "duel_menu.name"
            Layout.fillWidth: true
            align: RichText.Leading
            size: Theme.textLarge
            richText: false
        }
        Item {
            objectName: ".rate"
            implicitWidth: 264
            Layout.fillHeight: true

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 206
                height: width

                Ring { anchors.fill: parent; thickness: 18; color: Theme.well }
                Ring { objectName: ".ring"; anchors.fill: parent; thickness: 18; color: Theme.gold }
                Dot { objectName: ".dot_begin"; anchors.verticalCenterOffset: -94; width: 18 }
                Dot { objectName: ".dot_end"; width: 28 }
                Figure { objectName: ".percent"; anchors { fill: parent; margins: 27 } size: Theme.textLarge }
            }
            Label { y: 222; width: parent.width; height: 54; key: "duel_stats_rate"; size: Theme.textSmall; color: Theme.muted }
        }
    }
    Table { objectName: ".ltr"; direction: Qt.LeftToRight }
    Table { objectName: ".rtl"; direction: Qt.RightToLeft }
}
