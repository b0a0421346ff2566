import QtQuick
import Engine
import ".."

// A button with words, named ".label", and perhaps an icon before them. `primary` is a screen's one main action.
RaisedButton {
    id: button

    property bool primary: false
    property alias key: caption.key
    property alias textSize: caption.size
    property alias keepsDirection: caption.keepsDirection
    // A glyph in the colour of the words, or a picture in its own colours.
    property string icon
    property string picture

    readonly property real iconRoom: symbol.source ? symbol.width + Theme.step * 1.5 : 0

    implicitWidth: 480
    takesFocus: primary
    color: primary ? Theme.gold : Theme.edge
    label: caption.text

    Picture {
        id: symbol
        x: Stage.mirrored ? caption.x + caption.width + Theme.step * 1.5 : caption.x - button.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        width: button.textSize * 1.25
        height: width
        source: button.icon ? "icons/" + button.icon : button.picture
        color: button.icon ? button.contentColor : Theme.untinted
    }
    Label {
        id: caption
        objectName: ".label"
        x: (parent.width - width + (Stage.mirrored ? -button.iconRoom : button.iconRoom)) / 2
        width: Math.min(implicitWidth, parent.width - 2 * Theme.gap - button.iconRoom)
        y: Theme.step / 2
        height: parent.height - Theme.step
        size: Theme.textButton
        weight: Font.ExtraBold
        color: button.contentColor
    }
}
