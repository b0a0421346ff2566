import QtQuick
import "controls"
import "dialogs"
import "screens"

// The whole scene, back to front.
Item {
    readonly property QtObject theme: Theme

    anchors.fill: parent

    Item { objectName: "managers" }
    NightSky {}

    // Screens.

    // Dialogs of the game screen.

    // Dialogs of the main menu.

    // Dialogs of a duel.

    // The wallet and its dialogs, which open over all of those.

    // What the device shows over the game: onboarding, prompts, adverts, the share sheet.

    Loading {}
    Toast {}
}
