import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// What is about to be shared, to be copied into whatever the player writes to friends with.
Dialog {
    component CopyButton: Button {
        property bool copied: false

        Layout.fillWidth: true
        icon: copied ? "check" : "copy"
    }

    objectName: "share"
    titleKey: "share"

    Picture { objectName: ".picture"; Layout.fillWidth: true; implicitHeight: 466; radius: Theme.gap }
    Panel {
        Layout.fillWidth: true
        implicitHeight: words.implicitHeight + 2 * Theme.gap
        radius: Theme.gap
        color: Theme.well

        Label {
            id: words
            objectName: ".text"
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            size: Theme.textNote
            richText: false
            keepsDirection: true
        }
    }
    CopyButton { objectName: ".copy_text"; primary: true; key: "share_copy_text" }
    CopyButton { objectName: ".copy_picture"; key: "share_copy_picture" }
}
