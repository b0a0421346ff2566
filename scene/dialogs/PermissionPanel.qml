import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "permission"
    titleKey: "permission_title"
    crest: "mascot/pointing"
    closable: false

    Message { key: "permission_text" }
    // The keyboard does not choose for the player.
    Button { objectName: ".allow"; Layout.fillWidth: true; primary: true; takesFocus: false; icon: "bell"; key: "permission_allow" }
    Button { objectName: ".skip"; Layout.fillWidth: true; key: "not_now"; takesBackKey: true; takesFocus: true }
}
