import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

NewsBanner {
    objectName: "challenge_done"

    Picture { implicitWidth: 126; implicitHeight: 126; source: "modes/daily" }
    Label {
        objectName: ".title"
        Layout.fillWidth: true
        Layout.fillHeight: true
        key: "challenge_done"
        size: Theme.textButton
        weight: Font.ExtraBold
        color: Theme.goldLight
    }
    Seal { implicitWidth: 96; implicitHeight: 96 }
}
