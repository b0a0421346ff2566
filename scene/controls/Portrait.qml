import QtQuick
import Engine
import ".."

// A player's round picture inside a ring. The game reaches the two by the names given.
Item {
    id: portrait

    property alias pictureName: picture.objectName
    property alias ringName: ring.objectName
    property alias ringColor: ring.color
    property real ringWidth: 6

    implicitHeight: implicitWidth

    Panel { id: ring; anchors.fill: parent; radius: width / 2; color: Theme.sky }
    Picture {
        id: picture
        anchors { fill: parent; margins: portrait.ringWidth }
        radius: width / 2
        source: "avatars/default"
    }
}
