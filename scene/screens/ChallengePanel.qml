import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// Today's goal on the main menu, or the time until the next.
Card {
    objectName: "challenge"
    implicitHeight: 240
    borderColor: seal.visible ? Theme.right : Theme.edge

    TextRow {
        anchors { fill: parent; margins: Theme.gap; topMargin: 18 }

        Item {
            implicitWidth: 156
            implicitHeight: 156

            Picture { objectName: ".icon"; anchors.fill: parent; source: "modes/daily" }
            // Stamped anew whenever the menu comes back.
            StateAnimator {
                id: seal

                property real stamp: 1
                property real burst: 0

                objectName: ".seal"
                anchors.fill: parent
                visible: false
                initial: "stamp"
                clips: ({ stamp: { tracks: { stamp: [[0, 0], [0.5, 1, "OutBack"]], burst: [[0, 0], [0.4, 1], [1.6, 0]] } } })

                Picture {
                    anchors { fill: parent; margins: -Theme.corner }
                    source: "items/rays"
                    color: Theme.goldLight
                    opacity: seal.burst * 0.7
                }
                Seal { anchors { fill: parent; margins: Theme.step } scale: seal.stamp }
            }
        }
        ColumnLayout {
            spacing: 6

            Label {
                objectName: ".title"
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                key: "challenge_title"
                align: RichText.Leading
                weight: Font.ExtraBold
                color: Theme.goldLight
            }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.gap
                color: Theme.well

                Label {
                    property bool alignedToTop: false

                    objectName: ".description"
                    anchors { fill: parent; margins: Theme.gap; topMargin: Theme.step; bottomMargin: Theme.step }
                    size: 39
                    align: RichText.Leading
                    verticalAlign: alignedToTop ? 0 : 0.5
                }
            }
        }
    }
}
