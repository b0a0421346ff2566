import QtQuick
import "controls"
import "dialogs"
import "screens"

// The whole scene, back to front.
Item {
    readonly property QtObject theme: Theme

    anchors.fill: parent

    Item { objectName: "managers" }
    NightSky { z: -1 }

    // Screens.
    GameScreen { id: game; z: -1 }
    MainMenu { id: menu; z: -1 }
    DuelMenu { z: -1 }
    DuelScreen { z: -1 }

    // A step points at a screen, so it waits unseen while a dialog covers that.
    Onboarding { opacity: Array.from(parent.children).some(item => item instanceof Dialog && item.visible) ? 0 : 1 }

    // Dialogs of the game screen.
    WalkAway {}
    PhoneFriend {}
    Explanation {}
    HintPopup { objectName: "try_again"; crest: "mascot/thinking"; titleKey: "try_again_title"; textKey: "try_again_text"; buttonKey: "try_again_button" }
    HintPopup { objectName: "use_lifeline"; crest: "mascot/pointing"; titleKey: "use_lifeline_title"; textKey: "use_lifeline_text"; buttonKey: "use_lifeline_button" }
    CategoryPicker { id: categoryPicker }
    GameEnd {}
    EventLeave {}
    EventEnd {}
    BugReport {}

    // Dialogs of the main menu.
    PropertyShop {}
    PropertyDialog {}
    EventsDialog {}
    SettingsDialog {}
    LanguageDialog {}
    GameModeDialog {}
    DifficultyDialog {}
    AddQuestionDialog {}

    // The wallet and its dialogs, which open over all of those.
    GemsBonus { id: gemsBonus }
    GemsShop { id: gemsShop }
    WalletBar {
        visible: menu.shown || game.visible
        // It lies with the screens under every dialog, except those in which the balance matters.
        z: categoryPicker.visible || gemsBonus.visible || gemsShop.visible ? 0 : -1
        offersShop: (menu.shown || categoryPicker.visible) && !gemsBonus.visible && !gemsShop.visible
        follows: menu.shown ? menu.beforeWallet : game.beforeWallet
    }

    // What may come up over any screen.
    ChallengeBanner { id: challengeBanner }
    RoomLink {}
    ShopToast { pushed: challengeBanner.room }
    RateDialog {}
    FeedbackDialog {}
    UnsupportedDialog {}
    PermissionPanel {}

    // What the device shows over the game: prompts, adverts, the share sheet.
    Leaderboards {}
    Achievements {}
    SavedGames {}
    SignInPrompt {}
    ShareSheet {}
    Advert {}

    Loading {}
    ConsentForm {}
    NotificationBanner {}
    Toast {}
}
