import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

ListDialog {
    objectName: "leaderboards"
    titleKey: "leaderboards_title"
    crest: "items/trophy"
    shortestList: 300
    tallestList: 948

    Subtitle { key: "leaderboards_note"; size: Theme.textNote }
    TextRow { objectName: ".tabs"; spacing: Theme.step }

    Prototype {
        objectName: ".tab"
        visible: false

        RaisedButton {
            id: tab

            property bool chosen: false
            property alias picture: symbol.source

            Layout.fillWidth: true
            implicitHeight: 192
            color: chosen ? Theme.edge : Theme.well
            borderWidth: Theme.border
            borderColor: chosen ? Theme.sky : Theme.edge
            label: caption.text

            Picture { id: symbol; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.step; width: 84; height: 84 }
            Label {
                id: caption
                objectName: ".label"
                anchors { fill: parent; topMargin: 90; leftMargin: Theme.step; rightMargin: Theme.step }
                size: Theme.textNote
                weight: Font.ExtraBold
                color: tab.chosen ? Theme.ink : Theme.muted
            }
        }
    }
    Prototype {
        objectName: ".row"
        visible: false

        Card {
            id: row

            property bool own: false
            property bool leads: false

            Layout.fillWidth: true
            implicitHeight: 132
            color: Theme.well
            borderColor: own ? Theme.sky : Theme.well

            TextRow {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.corner }

                Figure { objectName: ".rank"; Layout.preferredWidth: 60; color: row.leads ? Theme.gold : Theme.muted }
                Picture { objectName: ".avatar"; implicitWidth: 96; implicitHeight: 96 }
                Figure { objectName: ".name"; Layout.fillWidth: true; align: RichText.Leading; richText: false }
                Figure { objectName: ".score"; color: row.leads ? Theme.gold : Theme.ink }
            }
        }
    }
}
