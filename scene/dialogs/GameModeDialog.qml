import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

// What the mode without losing is.
Dialog {
    objectName: "game_mode"
    titleKey: "game_mode_new"
    crest: "modes/no_losing"

    Label { objectName: ".description"; Layout.fillWidth: true; key: "game_mode_description" }
    Button { objectName: ".ok"; Layout.fillWidth: true; Layout.topMargin: Theme.gap; primary: true; key: "game_mode_got_it" }
}
