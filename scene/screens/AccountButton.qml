import QtQuick
import Engine
import ".."
import "../controls"

// The player's avatar in its wreath. It opens the achievements.
Tappable {
    id: button
    objectName: ".account"
    radius: width / 2
    labelKey: "menu_achievements"

    Item {
        anchors.fill: parent
        scale: button.pressed ? 0.94 : 1

        Panel {
            anchors { fill: parent; margins: 6 }
            radius: width / 2
            color: button.hovered ? Theme.goldLight : Theme.edge
        }
        Picture { objectName: ".avatar"; anchors { fill: parent; margins: 12 } source: "avatars/default" }
        Wreath { objectName: ".wreath1" }
        Wreath {
            objectName: ".wreath2"

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 42; height: 42; source: "items/star" }
        }
        Wreath {
            objectName: ".wreath3"

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: 54; height: 54; source: "items/crown" }
        }
    }

    component Wreath: Picture {
        anchors { fill: parent; margins: -18 }
        visible: false
        source: "items/wreath"
    }
}
