import QtQuick
import Engine
import ".."
import "../controls"

Item {
    objectName: "loading"
    anchors.fill: parent

    Item {
        objectName: ".background"
        anchors.fill: parent

        NightSky {}
        Blocker { anchors.fill: parent }
    }
    Item {
        objectName: "+.panel"
        anchors.fill: parent

        Picture {
            anchors.centerIn: mascot
            width: 960
            height: 960
            source: "items/glow"
            color: Qt.alpha(Theme.gold, 0.22)
        }
        Picture {
            id: mascot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 396
            width: 600
            height: 600
            source: "mascot/host"
        }
        Figure {
            objectName: ".title"
            x: Theme.margin
            y: 1032
            width: Theme.contentWidth
            text: "Corvantiske"
            size: 132
            color: Theme.gold
        }
        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1296
            width: 648
            fillName: "loading.bar"
        }
    }
}
