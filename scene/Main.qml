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
    GameScreen {}
    MainMenu {}

    // Dialogs of the game screen.
    WalkAway {}

    // Dialogs of the main menu.
    SettingsDialog {}
    LanguageDialog {}
    GameModeDialog {}
    DifficultyDialog {}
    AddQuestionDialog {}

    // Dialogs of a duel.

    // The wallet and its dialogs, which open over all of those.

    // What may come up over any screen.
    RateDialog {}
    FeedbackDialog {}
    UnsupportedDialog {}

    // What the device shows over the game: onboarding, prompts, adverts, the share sheet.
    ShareSheet {}

    Loading {}
    Toast {}
}
