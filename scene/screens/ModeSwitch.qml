import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// The main menu's switch between the classic game and the one without losing.
TextRow {
    objectName: "+.mode_row"

    Tappable {
        id: button
        objectName: ".mode"
        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight
        label: caption.text

        Card { anchors.fill: parent; color: Qt.lighter(Theme.panel, button.pressed ? 0.8 : button.hovered ? 1.15 : 1) }
        TextRow {
            anchors { fill: parent; leftMargin: Theme.corner; rightMargin: Theme.corner }

            Item {
                Layout.fillWidth: true
                implicitHeight: 108

                Label {
                    objectName: ".title"
                    width: parent.width
                    height: 48
                    key: "game_mode_title"
                    align: RichText.Leading
                    size: Theme.textSmall
                    maxLines: 1
                    color: Theme.muted
                }
                Label {
                    id: caption
                    objectName: ".label"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 66
                    align: RichText.Leading
                    weight: Font.ExtraBold
                    maxLines: 1
                }
            }
            Panel {
                implicitWidth: 216
                implicitHeight: 96
                radius: height / 2
                color: Theme.well

                Side { x: Stage.mirrored ? 108 : 0; knobName: ".classic"; picture: "modes/classic" }
                Side { x: Stage.mirrored ? 0 : 108; knobName: ".no_losing"; picture: "modes/no_losing" }
            }
        }
    }
    IconButton { objectName: ".mode_help"; implicitWidth: Theme.buttonHeight; implicitHeight: Theme.buttonHeight; icon: "help"; labelKey: "game_mode_help" }

    // One end of the switch. Its picture is faint until the game shows its knob.
    component Side: Item {
        property alias knobName: knob.objectName
        property alias picture: symbol.source

        width: 108
        height: 96

        Panel { id: knob; anchors.fill: parent; radius: height / 2; color: Theme.edge; borderWidth: Theme.border; borderColor: Theme.sky }
        Picture { id: symbol; anchors.centerIn: parent; width: 72; height: 72; opacity: knob.visible ? 1 : 0.35 }
    }
}
