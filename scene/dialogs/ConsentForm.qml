import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "consent"
    titleKey: "consent_title"
    crest: "mascot/host"
    closable: false

    Message { key: "consent_text" }
    // The keyboard does not choose for the player.
    Button { objectName: ".agree"; Layout.fillWidth: true; primary: true; takesFocus: false; key: "consent_agree" }
    Button { objectName: ".decline"; Layout.fillWidth: true; key: "consent_decline"; takesBackKey: true }
}
