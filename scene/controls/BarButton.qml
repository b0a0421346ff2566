import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// A glyph, named ".icon", over its caption in the main menu's bottom bar.
Tappable {
    id: button

    property alias icon: glyph.name
    // A picture in its own colours, in place of the glyph.
    property alias picture: glyph.source
    property alias key: caption.key

    implicitWidth: 164
    implicitHeight: 156
    Layout.fillWidth: true
    label: caption.text
    opacity: interactable ? 1 : 0.5

    Panel {
        anchors.fill: parent
        visible: button.hovered || button.pressed
        radius: Theme.corner
        color: button.pressed ? Theme.well : Theme.edge
    }
    Icon {
        id: glyph
        objectName: ".icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.pressed ? 24 : 18
        width: 72
        height: 72
        color: name ? Theme.goldLight : Theme.untinted
    }
    Label {
        id: caption
        objectName: ".label"
        y: 96
        width: parent.width
        height: 48
        size: Theme.textSmall
        maxLines: 1
    }
}
