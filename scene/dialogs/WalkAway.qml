import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

Dialog {
    objectName: "walk_away"
    titleKey: "walk_away_title"
    crest: "mascot/thinking"
    closable: false

    Subtitle { key: "walk_away_text" }
    Panel {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.step
        implicitHeight: 192
        radius: Theme.corner
        color: Theme.well

        Figure {
            objectName: ".prize"
            anchors { fill: parent; margins: Theme.gap }
            size: Theme.textHuge
            color: Theme.goldLight
        }
    }
    // A press of Enter out of habit keeps the game going.
    Button { objectName: ".confirm"; Layout.fillWidth: true; key: "walk_away_confirm"; primary: true; takesFocus: false }
    Button { objectName: ".cancel"; Layout.fillWidth: true; key: "walk_away_cancel"; takesBackKey: true; takesFocus: true }
}
