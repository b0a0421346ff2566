import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// A word from the host in the middle of a question, which points the player to the lifelines.
Dialog {
    property alias textKey: words.key
    property alias buttonKey: ok.key

    closable: false
    spacing: Theme.corner

    Message { id: words; Layout.bottomMargin: 0 }
    TextRow {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Repeater {
            model: ["audience", "fifty_fifty", "friend", "change"]

            Picture {
                required property string modelData

                implicitWidth: 132
                implicitHeight: 132
                source: "lifelines/" + modelData
            }
        }
    }
    Button { id: ok; objectName: ".ok"; Layout.fillWidth: true; primary: true; takesBackKey: true }
}
