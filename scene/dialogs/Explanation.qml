import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "explanation"
    titleKey: "explanation_title"
    crest: "mascot/pointing"
    closable: false

    Scroller {
        objectName: "+.scroller"
        Layout.fillWidth: true
        Layout.maximumHeight: 1020

        Label { objectName: ".text"; Layout.fillWidth: true; align: RichText.Leading; weight: Font.Medium }
    }
    Button { objectName: ".ok"; Layout.fillWidth: true; primary: true; key: "explanation_ok"; takesBackKey: true }
}
