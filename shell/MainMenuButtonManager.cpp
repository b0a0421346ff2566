/*
 * Carries out the main menu's button presses, mostly by handing the work to another manager or by
 * broadcasting an event. The duel screen can be reached by the button, by a room link or directly
 * through openDuel, and these ways meet in showDuelScreen. The button and the link look at the
 * sign-in first and, without one, leave the next step to PlayServiceManager. The two methods
 * ending in Task do the connecting, and check the network and the sign-in for themselves.
 */
#include "shell/MainMenuButtonManager.h"

#include "duel/NetworkController.h"
#include "duel/OnlineGameEvent.h"
#include "duel/PrivateRoomManager.h"
#include "duel/StatisticManager.h"
#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/SettingsManager.h"
#include "foundation/Toast.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/PlatformLog.h"
#include "quiz/GameButtonManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "shell/BackMainMenu.h"
#include "shell/OnboardingManager.h"
#include "shell/PlayServiceManager.h"
#include "shell/StorePage.h"

namespace {

// Onboarding is optional here: without an instance the duel screen opens just the same and no step
// is asked for.
void nextDuelOnboardingStep() {
    if (OnboardingManager::Instance)
        OnboardingManager::Instance->NextMultiplayerStep();
}

// The sign-in is looked at only when there is a connection. Both managers are used without a null
// check, so they must exist before a duel is opened.
bool canDuel() {
    return NetworkController::Instance->CheckInternetConnection() && PlayServiceManager::Instance->IsAuthenticated();
}

} // namespace

void MainMenuButtonManager::PlayNewGame() {
    AudioManager::Instance->playClick();
    // Comes before the broadcast, so that whatever answers NEW_GAME runs after the game mode has
    // been set.
    SettingsManager::Instance->SetLastGameMode();
    Bus::broadcast(GameEvent::NEW_GAME);
    FireBaseInit::Instance->LogEvent("singleplayer_new_game", "action", "main_menu");
}

void MainMenuButtonManager::PlayNewGameOnline() {
    AudioManager::Instance->playClick();
    Bus::broadcast(OnlineGameEvent::ONLINE_NEW_GAME_START_SEARCHING);
}

void MainMenuButtonManager::ExitGame() {
    AudioManager::Instance->playClick();
    BackMainMenu::quit();
}

void MainMenuButtonManager::OpenDuel(bool open) {
    AudioManager::Instance->playClick();
    if (!open) {
        view.mian_menu_panel.setActive(true);
        view.duel_panel.setActive(false);
        // Ends the connection that openDuelTask made. The panels have already been swapped, so the
        // player is back in the menu by then.
        NetworkController::Instance->Disconnect();
    } else if (!PlayServiceManager::Instance->IsAuthenticated()) {
        // The screen stays closed on this path: no panel changes until the duel is opened by a
        // later call.
        PlayServiceManager::Instance->openDuelScreenTask();
    } else {
        openDuelTask();
    }
}

void MainMenuButtonManager::openDuelTask() {
    // Checked before anything changes, so a failure leaves the menu in place with just a toast.
    if (!canDuel())
        return Toast::Instance->ToastOnlineDisconect();
    NetworkController::Instance->Connect();
    showDuelScreen();
    FireBaseInit::Instance->LogEvent("multiplayer_new_game_button_1_click");
    nextDuelOnboardingStep();
}

void MainMenuButtonManager::openDuel() {
    PlatformLog::info("openDuel");
    showDuelScreen();
    nextDuelOnboardingStep();
}

void MainMenuButtonManager::ConnectionToRoomByDeepLink() {
    if (!PlayServiceManager::Instance->IsAuthenticated())
        return PlayServiceManager::Instance->ContinueConnectToRoomByDeepLink();
    ConnectionToRoomByDeepLinkTask();
}

void MainMenuButtonManager::ConnectionToRoomByDeepLinkTask() {
    if (!canDuel()) {
        Toast::Instance->ToastOnlineDisconect();
        // No connection attempt follows on this path, so the blocking UI of the room connection is
        // switched off here; otherwise it could stay over the menu.
        PrivateRoomManager::Instance->ShowRoomConnectionBlockUI(false);
        return;
    }
    NetworkController::Instance->ConnectToRoomByDeepLink();
    // A link can arrive while a single-player game is running, so that game is told to exit before
    // the duel screen appears.
    GameManager::Instance->ExitWhenDeepLinkStartOnlineGame();
    showDuelScreen();
}

void MainMenuButtonManager::showDuelScreen() {
    view.duel_panel.setActive(true);
    view.mian_menu_panel.setActive(false);
    showStatistic(true);
}

// Passing false does nothing; there is no hiding counterpart.
void MainMenuButtonManager::showStatistic(bool show) {
    if (show && StatisticManager::Instance)
        StatisticManager::Instance->createStatistic();
}

void MainMenuButtonManager::showSetting(const Animator& animator) {
    view.settingDialog.setActive(true);
    SettingsManager::Instance->updateSettings();
    animator.play("settings_menu_show");
}

void MainMenuButtonManager::hideSetting(const Animator& animator) {
    SettingsManager::Instance->updateSettings();
    // Only the animation closes the dialog: its node is not deactivated here.
    animator.play("settings_menu_hide");
}

void MainMenuButtonManager::localizationButtonClick(const Node& dialog) {
    GameButtonManager::ShowDialogWithUIaAnimator(*dialog.component<UIDialogAnimator>());
    startRoutine(OpenList());
}

Routine MainMenuButtonManager::OpenList() {
    AudioManager::Instance->playClick();
    // Lets the current frame finish, so that the list opens after the dialog's own first step.
    co_await EndOfFrame();
    LanguageManager::Instance->ShowDropdown();
}

void MainMenuButtonManager::showLeaderBoards() {
    PlayServiceManager::Instance->ShowLeaderboards();
}

void MainMenuButtonManager::showAchievementsUI() {
    PlayServiceManager::Instance->ShowAchievementsUI();
}

void MainMenuButtonManager::awake() {
    Instance = this;
    // Without a store the title is only a title, and no stop for the keyboard.
    view.logo.setInteractable(StorePage::exists());
}

void MainMenuButtonManager::logoClick() {
    AudioManager::Instance->playClick();
    StorePage::open();
}
