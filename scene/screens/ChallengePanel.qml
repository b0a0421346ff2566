import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// Today's goal on the main menu, or the time until the next.
Card {
    objectName: "challenge"
    implicitHeight: 192
    // Dark enough for the sky-blue figures in the goal.
    color: Theme.well
    borderColor: seal.visible ? Theme.right : Theme.edge

    TextRow {
        anchors { fill: parent; margins: 18; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Item {
            implicitWidth: 144
            implicitHeight: 144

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
            spacing: 0

            Label {
                objectName: ".title"
                Layout.fillWidth: true
                Layout.preferredHeight: 54
                key: "challenge_title"
                align: RichText.Leading
                weight: Font.ExtraBold
                color: Theme.goldLight
            }
            Label {
                property bool alignedToTop: false

                objectName: ".description"
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                size: Theme.textNote
                align: RichText.Leading
                verticalAlign: alignedToTop ? 0 : 0.3
            }
        }
    }
}
