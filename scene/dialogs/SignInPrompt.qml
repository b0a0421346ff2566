import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "sign_in"
    titleKey: "sign_in_title"
    crest: "mascot/host"
    closable: false

    Message { key: "sign_in_text" }
    Button { objectName: ".confirm"; Layout.fillWidth: true; primary: true; icon: "person"; key: "sign_in_confirm" }
    Button { objectName: ".cancel"; Layout.fillWidth: true; key: "not_now"; takesBackKey: true }
}
