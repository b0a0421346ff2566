import QtQuick
import QtQuick.Layouts
import ".."
import "../controls"

Dialog {
    objectName: "unsupported"
    titleKey: "unsupported_title"
    crest: "mascot/sleeping"

    Label { objectName: ".text"; Layout.fillWidth: true; Layout.bottomMargin: Theme.step; key: "unsupported_text" }
    Button { objectName: ".open"; Layout.fillWidth: true; primary: true; key: "unsupported_open"; icon: "link" }
}
