import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// A row with an icon, words and a switch; all of it takes the tap.
ToggleControl {
    id: toggle

    property alias key: caption.key
    property alias icon: glyph.name

    implicitHeight: Theme.tapSize
    opacity: interactable ? 1 : 0.5
    label: caption.text
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checked: checked

    TextRow {
        anchors.fill: parent

        Icon { id: glyph; Layout.margins: (Theme.tapSize - implicitWidth) / 2; color: Theme.muted }
        Label {
            id: caption
            objectName: ".label"
            Layout.fillWidth: true
            Layout.fillHeight: true
            align: RichText.Leading
        }
        Panel {
            implicitWidth: 132
            implicitHeight: 72
            radius: 36
            color: Qt.lighter(toggle.checked ? Theme.right : Theme.well, toggle.hovered ? 1.25 : 1)
            borderWidth: toggle.checked ? 0 : Theme.border
            borderColor: Theme.edge

            Panel {
                x: toggle.checked !== Stage.mirrored ? parent.width - width - 8 : 8
                y: 8
                width: toggle.pressed ? 68 : 56
                height: 56
                radius: 28
                color: toggle.checked ? Theme.ink : Theme.muted

                Icon { anchors.centerIn: parent; width: 36; height: 36; name: "check"; visible: toggle.checked; color: Theme.right }
            }
        }
    }
    FocusRing {}
}
