import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "gems_bonus"
    titleKey: "gems_bonus_title"
    crest: "mascot/happy"
    closable: false

    Subtitle { key: "gems_bonus_text" }
    Item {
        Layout.fillWidth: true
        implicitHeight: 336

        Picture { anchors.centerIn: parent; width: 384; height: 384; source: "items/rays"; color: Qt.alpha(Theme.gem, 0.5) }
        Picture { objectName: ".gems"; anchors.centerIn: parent; width: 240; height: 240; source: "items/gems_pile" }
    }
    Figure { objectName: ".amount"; Layout.fillWidth: true; size: Theme.textHuge }
    Button { objectName: ".collect"; Layout.fillWidth: true; primary: true; key: "gems_bonus_collect"; takesBackKey: true }
}
