/*
 * Handles the game screen's controls other than the answers: it toggles the ladder panel, pauses
 * the game for the walk-away dialog, and passes the save, restart and exit taps on as bus messages
 * or calls. The ladder panel opens either by hand or on its own after a correct answer, and
 * isNextLevel tells the two apart. In the second case the game goes on only when
 * AnswerButtonAnimator::NextLevel is called as the panel closes, by timer or by tap.
 */
#include "quiz/GameButtonManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "progression/CurrencyManager.h"
#include "progression/EventsManager.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameTimer.h"
#include "quiz/GameVariables.h"
#include "quiz/MoneyTree.h"
#include "quiz/MoneyTreeProgress.h"
#include "shell/MainMenuManager.h"

namespace {

constexpr float panelSeconds = 2;

void playClick() {
    if (AudioManager::Instance)
        AudioManager::Instance->playClick();
}

void logNewGame(const char* action) {
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("singleplayer_new_game", {{"action", action}});
}

} // namespace

void GameButtonManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &GameButtonManager::onGameLeft);
}

void GameButtonManager::onGameLeft() {
    // The timed closing of the panel must end with the game, or it would call NextLevel for a game
    // that is no longer on screen.
    stopAllRoutines();
    isNextLevel = false;
    if (isPanelOpen())
        setPanelOpen(false);
    view.saveMoneyDialog.setActive(false);
}

bool GameButtonManager::isPanelOpen() const {
    return view.moneytree_animator.getBool("open");
}

void GameButtonManager::setPanelOpen(bool open) const {
    view.moneytree_animator.play(open ? "moneytree_show" : "moneytree_hide");
    view.moneytree_animator.setBool("open", open);
    if (open) {
        // The look depends on isNextLevel, so callers settle that flag before they open the panel.
        view.moneytree_animator.setLook("justWon", isNextLevel);
        CurrencyManager::Instance->HideCurencyTopPannel();
    } else {
        CurrencyManager::Instance->ShowCurencyTopPannel();
    }
}

void GameButtonManager::ShowMoneyTree() {
    AnswerButtonAnimator::Instance->StopCorrectDialogButtonTimerAnimation();
    MoneyTree::Instance->HideMoneyTreeSkipText();
    // A tap while the panel stands open on its own moves the game on now. Clearing the flag and
    // stopping the timer keep it from moving on a second time; the toggle below then closes the
    // panel.
    if (std::exchange(isNextLevel, false))
        AnswerButtonAnimator::Instance->NextLevel();
    MoneyTreeCoroutine.stop();

    const bool open = !isPanelOpen();
    if (open) {
        MoneyTreeProgress::Instance->OpenProgress();
        if (FireBaseInit::Instance)
            FireBaseInit::Instance->LogEvent("game_show_money_tree_click");
    }
    setPanelOpen(open);
}

void GameButtonManager::ShowMoneyTreeNextLevel() {
    MoneyTree::Instance->ShowMoneyTreeSkipText();
    // Runs twice for one showing. At first the panel is closed, so it opens and the timer starts;
    // when the timer calls again it is open, so it closes and the game moves on. A panel already
    // opened by hand is closed by the first call, and the game goes straight on.
    isNextLevel = !isPanelOpen();
    setPanelOpen(isNextLevel);
    if (isNextLevel)
        MoneyTreeCoroutine = startRoutine(stopMoneyTreeCourountine());
    else
        AnswerButtonAnimator::Instance->NextLevel();
}

Routine GameButtonManager::stopMoneyTreeCourountine() {
    // The panel stays for 2 seconds at speed 1 and for 1 second at speed 2; the speed must be
    // above zero.
    co_await RealSeconds(panelSeconds / SettingsManager::Instance->GameAnimationsSpeed);
    ShowMoneyTreeNextLevel();
}

UIDialogAnimator& GameButtonManager::walkAwayDialog() const {
    return *view.saveMoneyDialog.component<UIDialogAnimator>();
}

void GameButtonManager::SaveMoneyDialogShow(bool value) {
    AnswerButtonAnimator::Instance->SetButtonsInteractable(!value);
    playClick();
    if (GameTimer* timer = GameTimer::Instance)
        value ? timer->Pause() : timer->Play();
    if (value && GameManager::Instance->CURRENT_GAME_MODE == GAME_MODE::Event)
        return EventsManager::Instance->ShowEventGameExitDialog(true);

    view.money_txt_dialog.setText(GameVariables::GetLevelPrizeString(GameManager::Instance->current_lvl));
    if (value)
        ShowDialogWithUIaAnimator(walkAwayDialog());
    else
        HideDialogWithUIaAnimator(walkAwayDialog());
    if (isPanelOpen())
        setPanelOpen(false);
}

void GameButtonManager::SaveMoney() const {
    playClick();
    Bus::broadcast(GameEvent::GAME_SAVE_MONEY);
    HideDialogWithUIaAnimator(walkAwayDialog());
    // GameManager's handler for a saved game sends no report, unlike those for a loss or a win, so
    // it is sent here.
    if (const GameManager* game = GameManager::Instance)
        game->SendEndGameFirebaseAnalyticsEvent("took_money", game->current_lvl);
}

void GameButtonManager::RestartGame() {
    playClick();
    MoneyTreeProgress::Instance->Reset();
    GameManager::Instance->StartNewGame();
    logNewGame("play_again");
    // Started after the new game, because onGameLeft stops every routine of this object and would
    // end this one too.
    startRoutine(PlayAgainDelay());
}

Routine GameButtonManager::PlayAgainDelay() const {
    co_await EndOfFrame();
    GameManager::askForPermissionOrRating();
}

void GameButtonManager::RestartWonGame() const {
    playClick();
    MoneyTreeProgress::Instance->Reset();
    Bus::broadcast(GameEvent::NEW_GAME);
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->checkRate();
    logNewGame("play_again_after_win");
}

void GameButtonManager::ExitGame() const {
    playClick();
    Bus::broadcast(GameEvent::GAME_EXIT);
}

void GameButtonManager::ShowDialogWithUIaAnimator(UIDialogAnimator& uIDialogAnimator) {
    uIDialogAnimator.node().setActive(true);
    uIDialogAnimator.Show();
}

void GameButtonManager::HideDialogWithUIaAnimator(UIDialogAnimator& uIDialogAnimator) {
    uIDialogAnimator.Hide();
}
