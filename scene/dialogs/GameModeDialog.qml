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

    Message { objectName: ".description"; key: "game_mode_description" }
    Button { objectName: ".ok"; Layout.fillWidth: true; primary: true; key: "game_mode_got_it" }
}
