import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// Asks a new player how hard the questions should be.
Dialog {
    objectName: "difficulty"
    titleKey: "difficulty_dialog_title"
    closable: false

    Gauge { Layout.alignment: Qt.AlignHCenter; implicitWidth: 360 }
    DifficultyChoices { Layout.fillWidth: true }
    Label {
        objectName: ".note"
        Layout.fillWidth: true
        key: "difficulty_dialog_note"
        size: Theme.textSmall
        color: Theme.muted
    }
    Button { objectName: ".start"; Layout.fillWidth: true; primary: true; key: "difficulty_start" }
}
