import QtQuick
import Engine
import ".."

// A place to type, with a ".background" and a ".placeholder". Taller than a button, it wraps its lines.
FieldControl {
    id: field

    property alias placeholderKey: placeholder.key
    property alias icon: glyph.name
    property real textSize: Theme.textBody
    property bool centred: false
    property bool capitals: false
    readonly property bool tall: height > Theme.buttonHeight * 1.25
    readonly property real iconRoom: glyph.name ? glyph.width + Theme.gap : 0

    maximumLength: 1000
    implicitHeight: Theme.tapSize
    opacity: interactable ? 1 : 0.5
    label: text || placeholder.text
    onTextChanged: {
        if (input.text === text)
            return
        // A cut takes what was typed just before the cursor, which stays where the typing stopped.
        const cut = input.text.length - text.length
        const cursor = input.cursorPosition
        input.text = text
        if (cut > 0 && cursor >= cut)
            input.cursorPosition = cursor - cut
    }

    Panel {
        objectName: ".background"
        anchors.fill: parent
        radius: Theme.corner
        color: Theme.well
        borderWidth: Theme.border
        borderColor: field.activeFocus ? Theme.sky : field.hovered ? Theme.muted : Theme.edge
    }
    Icon {
        id: glyph
        x: Stage.mirrored ? parent.width - width - Theme.corner : Theme.corner
        y: (Theme.tapSize - height) / 2
        color: Theme.muted
    }
    Label {
        id: placeholder
        objectName: ".placeholder"
        anchors.fill: input
        visible: field.text === ""
        align: field.centred ? RichText.Center : RichText.Leading
        verticalAlign: field.tall ? 0 : 0.5
        weight: Font.Medium
        color: Theme.muted
    }
    TextInput {
        id: input
        anchors {
            fill: parent
            margins: field.tall ? Theme.gap : Theme.step
            leftMargin: Theme.corner + (Stage.mirrored ? 0 : field.iconRoom)
            rightMargin: Theme.corner + (Stage.mirrored ? field.iconRoom : 0)
        }
        focus: true
        clip: true
        readOnly: !field.interactable
        wrapMode: field.tall ? TextInput.Wrap : TextInput.NoWrap
        horizontalAlignment: field.centred ? TextInput.AlignHCenter : Stage.mirrored ? TextInput.AlignRight : TextInput.AlignLeft
        verticalAlignment: field.tall ? TextInput.AlignTop : TextInput.AlignVCenter
        font { family: "Manrope"; pixelSize: field.textSize; weight: Font.DemiBold; capitalization: field.capitals ? Font.AllUppercase : Font.MixedCase }
        color: Theme.ink
        selectionColor: Theme.sky
        selectedTextColor: Theme.dark
        Accessible.name: placeholder.text
        onTextChanged: field.text = text
        onAccepted: field.submitted()
    }
}
