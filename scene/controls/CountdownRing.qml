import QtQuick
import Engine
import ".."

// The seconds left, inside a ring that empties. The game moves the end dot along a circle of `pathRadius`.
Panel {
    id: timer

    property real pathRadius: 75
    readonly property real thickness: 14

    component Dot: Panel {
        anchors.centerIn: parent
        height: width
        radius: width / 2
    }

    width: 2 * pathRadius + 42
    height: width
    radius: width / 2
    color: Theme.nightTop
    borderWidth: Theme.border
    borderColor: Theme.edge

    Ring { anchors.fill: field; thickness: timer.thickness; color: Theme.panel }
    Ring {
        id: field
        objectName: ".ring"
        anchors.centerIn: parent
        width: 2 * timer.pathRadius + thickness
        height: width
        thickness: timer.thickness
    }
    Dot { objectName: ".dot_begin"; anchors.verticalCenterOffset: -timer.pathRadius; width: timer.thickness }
    Dot { objectName: ".dot_end"; width: 24 }
    Figure { objectName: ".seconds"; anchors.fill: parent; size: Theme.textDisplay }
}
