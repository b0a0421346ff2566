/*
 * Runs the course of a single-player game: it follows the bus messages for a new game, the next
 * level and the endings, and switches between the game screen and the menu. Prizes and reports are
 * worked out from current_lvl and the end state. A new game passes through NewGame and RestartGame
 * to StartGame, with a category chosen in between where the settings call for it. An ending goes
 * through endGame first and then to a dialog, which reads the state again later.
 */
#include "quiz/GameManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "platform/Device.h"
#include "progression/AdsManager.h"
#include "progression/ChallengeManager.h"
#include "progression/EventsManager.h"
#include "progression/RewardsManager.h"
#include "quiz/CategoryManager.h"
#include "quiz/GameDialogManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameTimer.h"
#include "quiz/GameVariables.h"
#include "quiz/LifeLineManager.h"
#include "quiz/MoneyTree.h"
#include "quiz/Parser.h"
#include "quiz/ParticleEffectsManager.h"
#include "quiz/QuestionsManager.h"
#include "quiz/QuestionsProgressBar.h"
#include "shell/GPGSIds.h"
#include "shell/MainMenuManager.h"
#include "shell/NotificationsManager.h"
#include "shell/OnboardingManager.h"
#include "shell/PlayServiceManager.h"

namespace {

const char* connectionStatus() {
    return Device::get().isInternetReachable() ? "online" : "offline";
}

void showAmountPlayedFor(int level) {
    // At level 1 this asks for the prize of 2, because the entry of the level itself is the one
    // that the walk-away dialog shows.
    MoneyTree::Instance->setMoney(GameVariables::GetLevelPrizeString(level + 1));
}

void unlock(const char* achievement) {
    PlayServiceManager::Instance->UnlockAchievement(achievement);
}

void stopMusic() {
    if (AudioManager::Instance)
        AudioManager::Instance->playMusic(false);
}

// Exact matches are enough, because NextLevel raises the level by one at a time.
void UnlockLevelAchievements(int level) {
    if (level == GameManager::LEVEL_ACHIEVEMENT_FIRST_100)
        unlock(GPGSIds::achievement_first_100);
    else if (level == GameManager::LEVEL_ACHIEVEMENT_FIRST_1000)
        unlock(GPGSIds::achievement_first_1000);
}

void UpdateChallengeProgress(int prize) {
    ChallengeManager::Instance->singleCorrect(prize, LifeLineManager::Instance->isPlayerDidntUseHints());
}

/// The lifelines used in the game that has ended. They are reported once.
int takeLifelinesUsed() {
    const int used = LifeLineManager::Instance->getCountHintsInGame();
    LifeLineManager::Instance->resetCountHintsInGame();
    return used;
}

} // namespace

void GameManager::awake() {
    Instance = this;
    listen(GameEvent::NEW_GAME, &GameManager::NewGame);
    listen(GameEvent::GAME_LOSE, &GameManager::OnGameLose);
    listen(GameEvent::GAME_NEXT_LEVEL, &GameManager::NextLevel);
    listen(GameEvent::GAME_EXIT, &GameManager::ExitGame);
    listen(GameEvent::GAME_SAVE_MONEY, &GameManager::SaveMoney);
    listen(GameEvent::NO_LOSE_GAME_END, &GameManager::NoLoseModeEndGame);
    listen(GameEvent::EVENT_GAME_END, &GameManager::EventModeEndGame);
    listen(GameEvent::GAME_WON, &GameManager::WonGame);
}

void GameManager::Startup() {
    Log::D("GameManager manager starting...");
    CURRENT_GAME_MODE = GAME_MODE::Classic;
    CURRENT_GAME_END_STATE = GAME_END_STATE::PLAYER_PLAY_NOW;
    startupStatus = ManagerStatus::Started;
}

void GameManager::NewGame() {
    const bool isEvent = CURRENT_GAME_MODE == GAME_MODE::Event;
    // If the questions cannot be had, nothing has been touched yet and the current screen stays.
    // An event game skips this check.
    if (!isEvent && !Parser::Instance->isCallback && !Parser::Instance->ensureQuestions())
        return;

    // Comes first, so that what the earlier game left running is ended before the new one is set
    // up.
    Bus::broadcast(GameEvent::GAME_LEFT);
    view.GameScreen.setActive(true);
    view.MainMenuScreen.setActive(false);
    view.moneyTree.setActive(!isEvent);
    EventsManager::Instance->EventInGameProggressViewActive(isEvent);
    RestartGame();
    CURRENT_GAME_END_STATE = GAME_END_STATE::PLAYER_PLAY_NOW;

    const SettingsManager& settings = *SettingsManager::Instance;
    // In these cases the game starts at once. Otherwise the category dialog opens over a game
    // already set to level 1, and GAME_START is not sent until StartGame runs.
    if (Parser::Instance->isCallback || !settings.IsGemCurrencyEnabled() ||
        settings.GetGameDifficulty() == GAME_DIFFICULTY::Kids || isEvent)
        StartGame();
    else
        CategoryManager::Instance->OpenCategoryDialogStartGame();
}

void GameManager::RestartGame() {
    if (GameTimer::Instance)
        GameTimer::Instance->Reset();
    AdsManager::Instance->isPlayerRewarded = false;
    ++games_in_session;
    RewardsManager::Instance->ResetHeartUsageForNewGame();
    EventsManager::Instance->CloseEventGameEndGameDialog();
    EventsManager::Instance->ForceCloseEventGameExitDialog();
    // Counted at the start, so a game that is given up in the middle counts as well.
    PrefsController::increaseStastistic(PrefsOptions::GAMES_PLAYED);
    current_lvl = 1;
    showAmountPlayedFor(current_lvl);
    // Repeating the reset done on GAME_LEFT does no harm, because payBonus pays an owed bonus only
    // once.
    GameDialogManager::Instance->ResetDialog();
}

void GameManager::StartGameWithCategory(const Category& category) {
    // Set before StartGame, so that it is in place when GAME_START goes out.
    QuestionsManager::Instance->current_category_for_question = category;
    StartGame();
}

void GameManager::StartGame() const {
    SetActiveTimer(SettingsManager::Instance->GameWithTimer);
    Bus::broadcast(GameEvent::GAME_START);
    if (AudioManager::Instance) {
        AudioManager::Instance->playBegin();
        AudioManager::Instance->playMusic(true);
    }
    if (QuestionsProgressBar::Instance)
        QuestionsProgressBar::Instance->setActiveProgressBar(CURRENT_GAME_MODE == GAME_MODE::NoLosing);
}

void GameManager::SetActiveTimer(bool value) const {
    view.gameTimer.setActive(value);
}

// The clock starts afresh when the answers have finished appearing, so the animation takes none of
// the player's time.
void GameManager::AnswersButtonsAnimationShowFinish() const {
    if (GameTimer::Instance)
        GameTimer::Instance->Restart();
    if (CURRENT_GAME_MODE != GAME_MODE::Event && OnboardingManager::Instance)
        OnboardingManager::Instance->NextGameStep();
}

void GameManager::NextLevel() {
    PrefsController::increaseStastistic(PrefsOptions::CORRECT_ANSWERS_COUNT);
    // An event game counts the correct answer, but the level, its achievements and the challenge
    // stay untouched.
    if (CURRENT_GAME_MODE == GAME_MODE::Event)
        return;
    // Raised first, because all that follows reads the new level. After a correct answer at level
    // 5 the label asks for the prize of 7, and the challenge gets the exit prize of 6, the sum
    // that walking away would now pay.
    ++current_lvl;
    showAmountPlayedFor(current_lvl);
    UnlockLevelAchievements(current_lvl);
    UpdateChallengeProgress(GameVariables::GetExitPrizeInt(current_lvl));
    if (CURRENT_GAME_MODE != GAME_MODE::NoLosing)
        UnlockFireproofAchievement();
}

void GameManager::UnlockFireproofAchievement() const {
    if (current_lvl != LEVEL_FIRST_FIREPROOF && current_lvl != LEVEL_SECOND_FIREPROOF)
        return;
    unlock(current_lvl == LEVEL_FIRST_FIREPROOF ? GPGSIds::achievement_the_first_fireproof
                                                : GPGSIds::achievement_second_fireproof);
    PlayFireproofEffects();
}

// Level 1 is the floor, so prize lookups do not get a lower level from here.
void GameManager::DecreaseCurrentLevel() {
    if (current_lvl > 1)
        --current_lvl;
}

void GameManager::PlayFireproofEffects() const {
    view.fire_proof_animator.play("unburn_anim");
    ParticleEffectsManager::Instance->BottomConfetti();
}

// Must run before the dialog is shown: the bonus draw later reads CURRENT_GAME_END_STATE to work
// out the amount that it multiplies.
void GameManager::endGame(GAME_END_STATE state) {
    CURRENT_GAME_END_STATE = state;
    LifeLineManager::Instance->StopHintReminder();
    stopMusic();
}

void GameManager::OnGameLose() {
    endGame(GAME_END_STATE::GAME_LOSE);
    SendEndGameFirebaseAnalyticsEvent("lost", current_lvl);
    GameDialogManager::Instance->GameEndDialogShow(GAME_END_STATE::GAME_LOSE);
}

void GameManager::SaveMoney() {
    endGame(GAME_END_STATE::GAME_SAVE_MONEY);
    GameDialogManager::Instance->GameEndDialogShow(GAME_END_STATE::GAME_SAVE_MONEY);
}

void GameManager::NoLoseModeEndGame() {
    endGame(GAME_END_STATE::NO_LOSE_GAME_END);
    SendEndGameFirebaseAnalyticsEvent("end", current_lvl);
    GameDialogManager::Instance->GameEndDialogShow(GAME_END_STATE::NO_LOSE_GAME_END);
}

void GameManager::WonGame() {
    endGame(GAME_END_STATE::GAME_WON);
    SendEndGameFirebaseAnalyticsEvent("win", current_lvl);
    if (ChallengeManager::Instance)
        UpdateChallengeProgress(GameVariables::topPrize);
    GameDialogManager::Instance->GameEndDialogShow(GAME_END_STATE::GAME_WON);
}

void GameManager::EventModeEndGame() {
    // An event game borrows this state. Its result appears in the event dialog, so the prize
    // dialog and its bonus draw are not opened here.
    endGame(GAME_END_STATE::NO_LOSE_GAME_END);
    // Without a current event there is nothing to report, but the dialog is shown all the same.
    if (const Event* event = EventsManager::Instance->GetCurrentPlayEvent()) {
        const int lifelinesUsed = takeLifelinesUsed();
        if (FireBaseInit::Instance)
            FireBaseInit::Instance->LogEvent("event_game_end", {{"correct_answers", event->GetCorrectAnswers()},
                                                                {"lifelines_used", lifelinesUsed},
                                                                {"connection_status", connectionStatus()}});
    }
    EventsManager::Instance->ShowEventGameEndGameDialog();
}

// Depends only on the state and current_lvl, so the dialog and the later draw get the same amount
// as long as neither changes. At level 6, walking away pays the exit prize of 6 and losing pays
// the lose prize of 6, while a win pays the top prize at any level.
std::int64_t GameManager::getMoneyByGameEndState(GAME_END_STATE state) const {
    switch (state) {
    case GAME_END_STATE::GAME_SAVE_MONEY:
    case GAME_END_STATE::NO_LOSE_GAME_END:
        return GameVariables::GetExitPrizeInt(current_lvl);
    case GAME_END_STATE::GAME_WON:
        return GameVariables::topPrize;
    default:
        return GameVariables::GetLosePrizeInt(current_lvl);
    }
}

void GameManager::SendEndGameFirebaseAnalyticsEvent(const std::string& game_event, int game_current_lvl) const {
    // Taken even when Firebase is absent, because this also resets the counter, and the next game
    // must not inherit these lifelines.
    const int lifelinesUsed = takeLifelinesUsed();
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("game_end", {{"result", game_event},
                                                      {"level", game_current_lvl},
                                                      {"lifelines_used", lifelinesUsed},
                                                      {"game_mode", nameOf(CURRENT_GAME_MODE)},
                                                      {"connection_status", connectionStatus()}});
}

// Turns to one of the two prompts at most, and the notification request goes before the rating.
void GameManager::askForPermissionOrRating() {
    if (NotificationsManager::Instance && NotificationsManager::Instance->IsNeedToAskForNotificationPermission())
        NotificationsManager::Instance->ShowNotificationPermissionRequestPanel();
    else if (MainMenuManager::Instance)
        MainMenuManager::Instance->checkRate();
}

void GameManager::ExitGame() {
    askForPermissionOrRating();
    leaveGameScreen();
    view.MainMenuScreen.setActive(true);
}

// Unlike ExitGame, it asks the player nothing and does not bring up the menu, so the next screen
// is left to the caller.
void GameManager::ExitWhenDeepLinkStartOnlineGame() const {
    leaveGameScreen();
}

void GameManager::leaveGameScreen() const {
    // Sent before the screen is switched off; GameDialogManager uses it to pay a bonus whose draw
    // is cut short.
    Bus::broadcast(GameEvent::GAME_LEFT);
    if (RewardsManager::Instance)
        RewardsManager::Instance->ResetHeartUsageForNewGame();
    if (GameTimer::Instance)
        GameTimer::Instance->Pause();
    view.GameScreen.setActive(false);
    stopMusic();
}

void GameManager::CheckMoneyAchievement() const {
    constexpr std::pair<std::int64_t, const char*> milestones[] = {
        {10'000, GPGSIds::achievement_first_10000},        {100'000, GPGSIds::achievement_first_100000},
        {1'000'000, GPGSIds::achievement_corvantiske},     {10'000'000, GPGSIds::achievement_multicorvantiske},
        {1'000'000'000, GPGSIds::achievement_billionaire},
    };
    // Goes through the whole list, so a total of 150,000 unlocks the first two. Nothing is
    // remembered between calls, so milestones already reached are requested again each time.
    for (const auto& [threshold, achievement] : milestones)
        if (PrefsController::getTotalMoneyWin() >= threshold)
            unlock(achievement);
}
