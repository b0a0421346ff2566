import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "rate"
    titleKey: "rate_title"
    crest: "mascot/happy"

    Message { objectName: ".text"; key: "rate_text"; Layout.bottomMargin: 0 }
    TextRow {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.step
        spacing: Theme.step

        Repeater {
            model: 5

            Tappable {
                id: star

                required property int index

                objectName: ".star." + (index + 1)
                implicitWidth: 156
                implicitHeight: 156
                labelKey: "rate_star_" + (index + 1)
                scale: pressed ? 0.94 : hovered ? 1.08 : 1

                Picture { anchors { fill: parent; margins: 6 } source: "items/star_empty" }
                Picture { objectName: ".lit"; anchors { fill: parent; margins: 6 } source: "items/star" }
            }
        }
    }
    Button { objectName: ".continue"; Layout.fillWidth: true; primary: true; interactable: false; key: "rate_continue" }
}
