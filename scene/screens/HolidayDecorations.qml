import QtQuick
import Engine
import ".."

// Snow, a tree and a bauble behind the head of the main menu. The snow melts before it reaches the buttons.
Emitter {
    objectName: ".holiday"
    visible: false
    width: parent.width
    height: 120
    sources: ["holidays/snowflake"]
    playOnEnable: true
    layered: true
    loop: true
    count: 16
    duration: 4
    lifetime: 4
    particleSize: 36
    speed: 90
    direction: 270
    spread: 40
    gravity: 0
    drag: 0
    spin: 60

    // Both stay beside the host, who stands on the other side in a mirrored menu.
    Picture { x: Stage.mirrored ? parent.width - width - 288 : 288; y: 354; width: 108; height: 108; source: "holidays/christmas" }
    Picture {
        x: Stage.mirrored ? parent.width - width : 0
        y: 204
        width: 60
        height: 60
        source: "holidays/bauble"

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -6 }
            width: Theme.border
            height: parent.y + Stage.overscanY + 6
            color: Theme.edge
        }
    }
}
