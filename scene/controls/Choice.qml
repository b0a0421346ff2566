import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// One entry of a list to choose from: ".picture", ".label", perhaps a hint below that, and a ".check" for the game to
// show on the chosen one.
Tappable {
    id: choice

    property alias picture: symbol.source
    property alias key: caption.key
    property string hintKey
    property alias keepsDirection: caption.keepsDirection
    // The glyph at the end of the row.
    property alias mark: check.name
    property bool marked: false
    readonly property bool chosen: check.visible && mark === "check"

    Layout.fillWidth: true
    label: caption.text

    Panel {
        anchors.fill: parent
        radius: Theme.corner
        color: Qt.lighter(Theme.well, choice.pressed ? 0.8 : choice.hovered ? 1.35 : 1)
        borderWidth: Theme.border
        borderColor: choice.chosen ? Theme.sky : Theme.edge
    }
    TextRow {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Picture { id: symbol; objectName: ".picture"; implicitWidth: 96; implicitHeight: 96 }
        Item {
            Layout.fillWidth: true
            implicitHeight: 108

            Label {
                id: caption
                objectName: ".label"
                width: parent.width
                height: hint.visible ? 60 : parent.height
                align: RichText.Leading
                weight: Font.ExtraBold
                maxLines: 1
            }
            Label {
                id: hint
                objectName: ".hint"
                key: choice.hintKey
                visible: choice.hintKey !== ""
                y: 56
                width: parent.width
                height: 50
                align: RichText.Leading
                size: Theme.textSmall
                maxLines: 1
                color: Theme.muted
            }
        }
        Item {
            implicitWidth: check.width
            implicitHeight: check.height

            Icon { id: check; objectName: ".check"; name: "check"; visible: choice.marked; color: Theme.sky }
        }
    }
}
