import QtQuick
import QtQuick.Layouts
import ".."
import "../controls"

Dialog {
    objectName: "unsupported"
    titleKey: "unsupported_title"
    crest: "mascot/sleeping"

    Message { objectName: ".text"; key: "unsupported_text" }
    Button { objectName: ".open"; Layout.fillWidth: true; primary: true; key: "unsupported_open"; icon: "link" }
}
