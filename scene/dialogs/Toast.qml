import QtQuick
import Engine
import ".."
import "../controls"

Panel {
    objectName: "toast"
    visible: false
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 264 }
    width: Math.min(message.implicitWidth + 2 * Theme.margin, Theme.contentWidth)
    height: message.height + 2 * Theme.corner
    radius: Theme.corner
    color: Theme.ink

    Figure {
        id: message
        objectName: ".text"
        anchors.centerIn: parent
        width: Theme.contentWidth - 2 * Theme.margin
        maxLines: 4
        weight: Font.DemiBold
        color: Theme.dark
        richText: false
    }
}
