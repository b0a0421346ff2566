import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// The frame of every dialog: ".backdrop", ".panel", ".title" and ".close" under the dialog's name. Its contents form
// a column, which makes the panel as tall as they need unless `panelHeight` is given.
Item {
    id: dialog

    default property alias contents: column.data
    property alias titleKey: title.key
    property alias spacing: column.spacing
    // Without the cross, the contents must offer the way on.
    property bool closable: true
    property real panelHeight: column.y + column.implicitHeight + Theme.margin
    // A picture that sits on the panel's upper edge, such as "mascot/happy".
    property alias crest: crest.source
    readonly property real crestRoom: crest.source ? crest.height - 72 : 0

    anchors.fill: parent
    visible: false

    Backdrop { objectName: ".backdrop" }
    Card {
        objectName: "+.panel"
        anchors { centerIn: parent; verticalCenterOffset: dialog.crestRoom / 2 }
        width: Theme.contentWidth
        height: dialog.panelHeight

        Picture {
            id: crest
            objectName: ".crest"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -dialog.crestRoom
            width: 312
            height: 312
        }
        Heading {
            id: title
            objectName: ".title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: crest.source ? 72 : Theme.gap
            width: parent.width - 2 * (dialog.closable ? Theme.tapSize + Theme.corner : Theme.margin)
            height: Theme.tapSize
        }
        ColumnLayout {
            id: column
            x: Theme.margin
            y: title.y + title.height + Theme.gap
            width: parent.width - 2 * Theme.margin
            height: parent.height - y - Theme.margin
            spacing: Theme.gap
        }
        IconButton {
            objectName: ".close"
            visible: dialog.closable
            x: Stage.mirrored ? Theme.gap : parent.width - width - Theme.gap
            y: Theme.gap
            icon: "close"
            labelKey: "close"
            takesBackKey: true
        }
    }
}
