import QtQuick
import QtQuick.Layouts
import Engine
import ".."

// A column, named ".content", that scrolls when it is taller than its place.
Flickable {
    id: scroller

    default property alias contents: column.data
    property alias spacing: column.spacing
    // Room for focus rings and for the scroll mark.
    readonly property real inset: Theme.step

    implicitHeight: contentHeight
    clip: true
    contentHeight: column.implicitHeight + 2 * inset
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    ColumnLayout {
        id: column
        objectName: "+.content"
        x: scroller.inset
        y: scroller.inset
        width: scroller.width - 2 * scroller.inset
        spacing: Theme.gap
    }
    Panel {
        parent: scroller
        visible: scroller.contentHeight > scroller.height + 1
        x: Stage.mirrored ? 0 : scroller.width - width
        y: scroller.visibleArea.yPosition * scroller.height
        width: 8
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: 4
        color: Qt.alpha(Theme.muted, 0.5)
    }
}
