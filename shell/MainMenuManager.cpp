/*
 * Keeps the loading screen up until ads, question banks, play services and player data have all
 * reported, then opens the menu. Each of these signals sets a flag, moves the progress bar and
 * calls startGame, which goes on only when all four flags are set, so their order does not matter.
 * Firebase is not part of that gate: its signal starts PlayerDataSaveManager, and a timeout sends
 * it if nothing else does. After loading, playerBackToMainMenu is the path for each return from a
 * game; it saves, refreshes the panel and picks up a waiting event link.
 */
#include "shell/MainMenuManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/Url.h"
#include "progression/EventsManager.h"
#include "progression/RewardsManager.h"
#include "quiz/GameEvent.h"
#include "quiz/Parser.h"
#include "shell/DeepLinkHandler.h"
#include "shell/NotificationsManager.h"
#include "shell/OnboardingManager.h"
#include "shell/PlayerDataSaveManager.h"

#include <algorithm>

namespace {

bool hasPlayed() {
    return PrefsController::getStastisticValue(PrefsOptions::GAMES_PLAYED) > 0;
}

/// A failure in a side matter must not keep the player out of the menu.
void attempt(const std::string& failurePrefix, const std::function<void()>& step) {
    // Holds back only exceptions derived from std::exception; anything else still reaches the
    // caller.
    try {
        step();
    } catch (const std::exception& error) {
        Log::E(failurePrefix + error.what());
    }
}

} // namespace

void MainMenuManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_EXIT, &MainMenuManager::playerBackToMainMenu);
    PrefsController::increaseSessionsCount();
}

void MainMenuManager::start() {
    // A player who declined to rate is asked again after an update.
    const std::string& version = Device::get().facts().appVersion;
    // Lifts only the refusal. The mark that the player has rated is left alone, so checkRate still
    // passes over those players. Storing the version keeps this to once per version.
    if (PrefsController::getVersionCode() != version) {
        PrefsController::setPlayerRateNever(0);
        PrefsController::setVersionCode(version);
    }
    startRoutine(EnsureFirebaseInitTimeout());
}

Routine MainMenuManager::EnsureFirebaseInitTimeout() {
    constexpr double timeout = 10, poll = 0.5;
    // Looks at the flag every half second. After 20 waits, waited is 10 and the signal is sent
    // from here; if the flag is set earlier, the loop just ends.
    for (double waited = 0; !isFirebseInitDone; waited += poll) {
        if (waited >= timeout) {
            Log::W("Firebase init timeout (10s) reached, proceeding without Firebase remote config");
            FirebseInitDone();
            co_return;
        }
        co_await RealSeconds(poll);
    }
}

void MainMenuManager::FirebseInitDone() {
    // The timeout and the real signal can both arrive. The second one returns here, so
    // PlayerDataSaveManager is initialized once.
    if (std::exchange(isFirebseInitDone, true))
        return;
    countSignal("FirebseInitDone", 0.2f);
    if (PlayerDataSaveManager::Instance)
        PlayerDataSaveManager::Instance->Initialize();
}

void MainMenuManager::AdsLoad() {
    if (std::exchange(isAdsLoading, true))
        return;
    countSignal("AdsLoadsDone", 0.2f);
    startGame();
}

void MainMenuManager::ParseDone() {
    // Drops a repeat while the gate is still closed. startGame clears the flag on passing, so the
    // next ParseDone counts again and, with the other three flags still set, reloads the menu on
    // its own.
    if (std::exchange(isParse, true))
        return;
    countSignal("ParseDone", 0.25f);
    startGame();
}

void MainMenuManager::PlayServicesDone() {
    if (std::exchange(isPlayServicesDone, true))
        return;
    countSignal("PlayServicesDone", 0.2f);
    startGame();
}

void MainMenuManager::PlayerDataLoaded() {
    // Has no guard against repeats. A call after the menu has loaded stops in startGame, because
    // isParse is false by then.
    isPlayerDataLoaded = true;
    countSignal("PlayerDataLoaded", 0.2f);
    startGame();
}

void MainMenuManager::countSignal(const char* name, float share) {
    const Image& bar = view.load_progress_image_fill;
    // The five shares add up to 1.05, four of 0.2 and one of 0.25, and a change of language adds
    // more, so the sum is capped at a full bar.
    bar.setFillAmount(std::min(bar.fillAmount() + share, 1.f));
    Log::D(std::string("LoadingGame: ") + name);
}

void MainMenuManager::startGame() {
    if (!(isAdsLoading && isParse && isPlayServicesDone && isPlayerDataLoaded))
        return;
    // Armed again, for the banks of the next language.
    isParse = false;
    LocalizationAndLoadUiTexts();
}

void MainMenuManager::LocalizationAndLoadUiTexts() {
    Log::D("LoadingGame: Start Localization");
    attempt("Error during localization and UI text loading: ", [this] { PerformLocalizationAndUiSetup(); });
    // Stands outside attempt, so that the menu opens even when the set-up of texts has failed.
    LoadMainMenu();
}

void MainMenuManager::PerformLocalizationAndUiSetup() {
    SetStatisticPanel();
    if (NotificationsManager::Instance)
        NotificationsManager::Instance->Initialize();
}

void MainMenuManager::LoadMainMenu() {
    const FireBaseInit& remote = *FireBaseInit::Instance;
    // The automatic first game counts as played as soon as it starts, and the menu's tour must not cover it.
    const bool playedBefore = hasPlayed();
    playerBackToMainMenu();
    view.loadScreen.setActive(false);
    view.gameScreen.setActive(true);
    view.shareButton.setActive(remote.MainMenuWShareButtonVisible);
    applyGameMode();
    Parser::Instance->CallbackGameStart();
    if (DeepLinkHandler::Instance) {
        // Must come before isDeepLink is read below, so that a launch link can hold back the first
        // game.
        DeepLinkHandler::Instance->CheckDeepLink();
        DeepLinkHandler::Instance->SetFullyInitialized();
    }
    AnimateBg();
    // The remote address is also the switch: the dialog appears only if it is a web address, and
    // its button opens the same value.
    if (Url::isWebAddress(remote.NoLongerSupportURL))
        startRoutine(halfSecondDialogDelay(view.noLongerSupportDialog));
    if (!DeepLinkHandler::Instance->isDeepLink)
        offerFirstGame();

    if (RewardsManager::Instance)
        attempt("RewardsManager error: ", [] { RewardsManager::Instance->CheckAndShowGemsBonus(); });
    if (EventsManager::Instance)
        EventsManager::Instance->Initialize();
    if (OnboardingManager::Instance) {
        OnboardingManager::Instance->Initialize();
        if (playedBefore)
            OnboardingManager::Instance->NextMainMenuStep();
    }
    is_app_load = true;
}

void MainMenuManager::applyGameMode() {
    // isFirstGame stays false until setFirstGame has been called, so false marks the first launch.
    const bool firstLaunch = !PrefsController::isFirstGame();
    if (firstLaunch) {
        PrefsController::setFirstGame();
        // Set before CheckGameMode runs, so that the check already sees the default for new
        // players.
        if (FireBaseInit::Instance->StartWithDefaultNewMode)
            PrefsController::setLocalNewMode(1);
    }
    SettingsManager::Instance->CheckGameMode();
    if (firstLaunch && !hasPlayed())
        NotificationsManager::Instance->setFirstGameNotification();
}

void MainMenuManager::offerFirstGame() {
    const FireBaseInit& remote = *FireBaseInit::Instance;
    const bool isNewPlayer = !PrefsController::isDifficultyDialogShowen();
    if (remote.ShowDifficultyPopupOnStart) {
        SettingsManager::Instance->ShowDifficultyDialog(isNewPlayer);
        // Leaves before the flag at the end is set, so this method does not record that the popup
        // was shown.
        return;
    }
    // A notification's question starts a game of its own, which would replace this one.
    if (remote.FirstStartWithTheGame && isNewPlayer && !Parser::Instance->isCallback)
        Bus::broadcast(GameEvent::NEW_GAME);
    // Stored even if no game was started, for instance because a notification's question was
    // waiting. The automatic game is therefore offered on one start at most.
    PrefsController::setDifficultyDialogShowen();
}

void MainMenuManager::playerBackToMainMenu() {
    if (AudioManager::Instance)
        AudioManager::Instance->stopPlay();
    if (PlayerDataSaveManager::Instance)
        PlayerDataSaveManager::Instance->SaveToDatabase();
    SetStatisticPanel();
    if (EventsManager::Instance && EventsManager::Instance->IsEventsLoaded())
        EventsManager::Instance->UpdateEventButtonActiveValue();
    // The first load of the menu asks for its step itself, once onboarding is set up.
    if (OnboardingManager::Instance && hasPlayed() && !FirstTimeAfterLoad)
        OnboardingManager::Instance->NextMainMenuStep();
    FirstTimeAfterLoad = false;
    CheckPendingDeepLink();
}

void MainMenuManager::CheckPendingDeepLink() {
    // Checked before the link is consumed, since consuming empties it. A link that comes before
    // the events are initialized stays waiting for a later call.
    if (!DeepLinkHandler::Instance || !EventsManager::Instance || !EventsManager::Instance->isInitialized)
        return;
    const std::string link = DeepLinkHandler::Instance->ConsumePendingEventNotification();
    if (link.empty())
        return;
    EventsManager::Instance->HandleEventNotificationLaunch(link, true);
    EventsManager::Instance->OpenEventsDialogFromDeepLink();
}

void MainMenuManager::AnimateBg() {
    if (PrefsController::getAnimatedBackground())
        view.bg_animator.play("start_game_anim");
}

// The node is taken by value because the routine outlives the call: a reference could dangle
// during the wait.
Routine MainMenuManager::halfSecondDialogDelay(Node dialog) {
    co_await Seconds(0.5);
    dialog.component<UIDialogAnimator>()->Show();
}

void MainMenuManager::ClosenoLongerSupportDialog() {
    view.noLongerSupportDialog.component<UIDialogAnimator>()->Hide();
}

void MainMenuManager::OpenNoLongerSupportDialogURL() {
    Browser::get().open(FireBaseInit::Instance->NoLongerSupportURL);
}
