import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Card {
    objectName: "notification"
    visible: false
    x: Theme.margin
    y: Theme.gap
    width: Theme.contentWidth
    height: Math.max(words.implicitHeight, Theme.tapSize) + 2 * Theme.gap
    color: Qt.lighter(Theme.panel, opener.pressed ? 0.85 : opener.hovered ? 1.15 : 1)
    borderColor: Theme.gold

    Tappable { id: opener; objectName: ".open"; anchors.fill: parent; label: title.text }
    TextRow {
        anchors { fill: parent; margins: Theme.gap }

        Picture { objectName: ".picture"; Layout.alignment: Qt.AlignTop; implicitWidth: Theme.tapSize; implicitHeight: Theme.tapSize }
        ColumnLayout {
            id: words
            spacing: 6

            Figure { id: title; objectName: ".title"; Layout.fillWidth: true; align: RichText.Leading; maxLines: 2; color: Theme.gold; richText: false }
            Figure { objectName: ".text"; Layout.fillWidth: true; align: RichText.Leading; maxLines: 12; size: Theme.textNote; weight: Font.DemiBold; richText: false }
        }
        IconButton { objectName: ".close"; Layout.alignment: Qt.AlignTop; icon: "close"; labelKey: "close" }
    }
}
