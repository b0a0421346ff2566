import QtQuick
import Engine
import ".."

// Words in the player's language: from the table by `key`, or written by the game.
RichText {
    color: Theme.ink
    size: Theme.textBody
    minSize: Theme.textSmall
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
