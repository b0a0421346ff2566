import QtQuick
import Engine
import ".."
import "../controls"

// The four lifelines with their prices. Their plates are pictures, so that the game can grey them.
Item {
    objectName: ".lifeline"
    width: Theme.contentWidth
    height: 192

    component Lifeline: Tappable {
        id: button

        required property string kind

        objectName: "." + kind
        width: 228
        height: 180
        label: caption.text

        Item {
            y: button.pressed ? 8 : 0
            width: parent.width
            height: parent.height

            Picture {
                objectName: "+.plate"
                anchors.fill: parent
                stretch: true
                source: "game/lifeline_plate"

                Panel {
                    anchors { fill: parent; bottomMargin: Theme.lip }
                    visible: button.hovered && button.interactable
                    radius: Theme.corner
                    hollow: true
                    borderWidth: Theme.border
                    color: Theme.sky
                }
                Picture {
                    objectName: ".icon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 15
                    width: 102
                    height: 102
                    opacity: button.interactable ? 1 : 0.6
                    source: "lifelines/" + button.kind
                }
                Label {
                    id: caption
                    objectName: ".label"
                    x: Theme.step
                    y: 114
                    width: parent.width - 2 * x
                    height: 48
                    key: "lifeline_" + button.kind
                    size: Theme.textSmall
                    weight: Font.Bold
                    color: button.interactable ? Theme.ink : Theme.muted
                }
            }
            Panel {
                objectName: ".price"
                x: Stage.mirrored ? -6 : parent.width - width + 6
                y: -Theme.step
                width: 84
                height: 48
                radius: height / 2
                color: Theme.well

                Panel { objectName: ".rim"; anchors.fill: parent; radius: height / 2; hollow: true; borderWidth: 3 }
                Picture { objectName: ".gem"; x: Theme.step; y: 7; width: 34; height: 34; source: "items/gem" }
                Figure { objectName: ".amount"; x: 45; width: 27; height: parent.height; size: Theme.textSmall }
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap
        layoutDirection: Stage.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Lifeline { kind: "audience" }
        Lifeline { kind: "fifty_fifty" }
        Lifeline { kind: "friend" }
        Lifeline { kind: "change" }
    }
}
