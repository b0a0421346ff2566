import QtQuick
import Engine

// The difficulty dial. The game turns its ".needle", which points right at rest.
Picture {
    source: "difficulty/gauge"
    implicitHeight: implicitWidth

    Picture { objectName: ".needle"; anchors.fill: parent; source: "difficulty/needle" }
}
