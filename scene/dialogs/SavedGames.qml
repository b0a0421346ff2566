import QtQuick
import QtQuick.Layouts
import Engine
import ".."
import "../controls"

ListDialog {
    objectName: "saved_games"
    shortestList: 156

    Prototype {
        objectName: ".row"
        visible: false

        TextRow {
            Choice { objectName: ".pick"; picture: "items/chest"; keepsDirection: true }
            IconButton { objectName: ".delete"; icon: "cross"; labelKey: "saved_game_delete" }
        }
    }
}
