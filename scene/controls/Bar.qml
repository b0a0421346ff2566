import QtQuick
import Engine
import ".."

// A progress bar. The game sets the fill amount of the part called `fillName`.
Panel {
    property alias fillName: fill.objectName
    property alias fillColor: fill.color
    property alias fillAmount: fill.fillAmount

    implicitHeight: 36
    radius: height / 2
    color: Theme.well
    borderWidth: Theme.border
    borderColor: Theme.edge

    Panel {
        id: fill
        anchors { fill: parent; margins: 8 }
        radius: height / 2
        color: Theme.sky
        fillAmount: 0
        flipped: Stage.mirrored
    }
}
