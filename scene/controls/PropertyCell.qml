import QtQuick
import Engine
import ".."

// A property with its price. The picture stands over the words, or beside them in a `wide` cell.
Tappable {
    id: cell

    property bool wide: false

    implicitWidth: wide ? 462 : 320
    implicitHeight: wide ? 180 : 408
    radius: Theme.gap
    label: name.text

    Panel {
        objectName: ".background"
        anchors.fill: parent
        radius: cell.radius
        borderWidth: Theme.border
        borderColor: cell.pressed ? Theme.gold : cell.hovered ? Theme.muted : Theme.edge
    }
    Picture {
        id: picture
        objectName: ".picture"
        x: !cell.wide ? (cell.width - width) / 2 : Stage.mirrored ? cell.width - width - Theme.step : Theme.step
        y: Theme.gap + (cell.pressed ? 4 : 0)
        width: cell.wide ? 132 : 192
        height: width
    }
    Picture {
        objectName: ".mark"
        x: Stage.mirrored ? cell.width - width - Theme.step : Theme.step
        y: Theme.step
        width: cell.wide ? 42 : 54
        height: width
    }
    Column {
        x: cell.wide && !Stage.mirrored ? picture.x + picture.width + 6 : Theme.step
        y: cell.wide ? (cell.height - height) / 2 : picture.y + picture.height
        width: cell.wide ? cell.width - picture.width - 30 : cell.width - 2 * Theme.step

        Figure {
            id: name
            objectName: ".name"
            width: parent.width
            height: cell.wide ? undefined : 96
            size: cell.wide ? Theme.textSmall : Theme.textNote
            maxLines: 2
            weight: Font.Bold
        }
        Figure { objectName: ".price"; width: parent.width; height: 48; size: Theme.textNote }
        Label { objectName: ".currency"; width: parent.width; height: 48; size: Theme.textSmall; maxLines: 1; color: Theme.muted }
    }
}
