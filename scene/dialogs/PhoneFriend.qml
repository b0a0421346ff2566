import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// First the friends to choose from, then the call.
Dialog {
    objectName: "friend"
    titleKey: "friend_title"

    component Line: Label {
        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
        visible: false
        size: Theme.textLarge
        weight: Font.Bold
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 768

        Prototype {
            objectName: ".template"

            RaisedButton {
                width: 280
                height: 300
                labelKey: "friend_call"

                Picture { objectName: ".icon"; anchors { fill: parent; margins: Theme.gap } }
            }
        }
        Item {
            objectName: "+.choice"
            anchors.fill: parent

            Label { objectName: ".prompt"; width: parent.width; height: 108; key: "friend_choose"; color: Theme.muted }
            Grid { objectName: ".pick"; anchors.bottom: parent.bottom; columns: 3; spacing: Theme.gap }
        }
        Item {
            objectName: "+.call"
            anchors.fill: parent
            visible: false

            Tappable {
                objectName: "+.skip"
                width: parent.width
                height: 600
                labelKey: "friend_skip"

                Picture { objectName: ".portrait"; anchors.horizontalCenter: parent.horizontalCenter; width: 312; height: 312 }
                Panel { anchors.horizontalCenter: parent.horizontalCenter; y: 333; width: 60; height: 60; radius: 9; rotation: 45; color: Theme.well }
                Panel {
                    anchors { fill: parent; topMargin: 360 }
                    radius: Theme.corner
                    color: Theme.well

                    Line { objectName: ".typing"; key: "friend_typing"; color: Theme.muted }
                    Line { objectName: ".greeting"; key: "friend_greeting" }
                    Line { objectName: ".answer" }
                }
            }
            Button { objectName: ".done"; anchors.bottom: parent.bottom; width: parent.width; primary: true; key: "friend_thanks" }
        }
    }
}
