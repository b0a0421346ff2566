/*
 * Takes a duel to its end on the screen: it writes and shows the win or lose dialog, reports the
 * result and leads the player back to the menu. Giving up skips the dialogs and leaves at once.
 * Pauses of the app are handled by the network's state, with the way out dealt with directly and
 * the way back in a routine. The game-over flag in OnlineGameManager is shared by these paths:
 * giving up and coming back from a pause both set it, and once it is set, giveUp and onPause do
 * nothing more to the duel.
 */
#include "duel/OnlineUIManager.h"

#include "duel/NetworkController.h"
#include "duel/OnlineGameManager.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/PrefsController.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Regex.h"
#include "platform/Strings.h"
#include "progression/ChallengeManager.h"
#include "shell/MainMenuManager.h"
#include "shell/PlayServiceManager.h"

namespace {

/// Drawn from the right, the player's total stands on the right, beside the player's panel, and each total still reads
/// left to right.
std::string drawnFromTheRight(const std::string& score) {
    // Each run of digits is turned round by itself and the order of the runs is kept. A text such
    // as "12 : 5" becomes "21 : 5", which drawn from the right shows 12 on the right and 5 on the
    // left.
    static const Regex total("[0-9]+");
    return total.replace(score, [](const Regex::Groups& match) { return Strings::reversed(match[0]); });
}

void writeResult(const Text& notification, const char* key, const Text& score) {
    const OnlineGameManager& duel = *OnlineGameManager::Instance;
    notification.setText(LanguageManager::Instance->GetTranslationText(key));
    score.setText(score.rightToLeft() ? drawnFromTheRight(duel.getScore()) : duel.getScore());
    // Runs for a defeat as well as a win, since both dialogs are written here.
    PlayServiceManager::Instance->sendToLeadbordOnline(duel.getPlayerScore());
}

void show(const Node& dialog) {
    dialog.component<UIDialogAnimator>()->Show();
}

} // namespace

void OnlineUIManager::ShowWinDialog(bool isOpponentGiveUP) {
    isPlayerLose = false;
    PlayServiceManager::Instance->increaseLeaderbordDuels();
    ChallengeManager::Instance->duelWon();
    writeResult(view.WinDialogNotificationText, isOpponentGiveUP ? "online_game_giveup_text" : "online_game_win_text",
                view.WinDialogScoreText);
    show(view.WinDialog);
    AudioManager::Instance->playAchievement();
    NetworkController::Instance->leave();
}

// A lost connection shares the dialog of a lost duel, with another text and without the losing
// sound. The flag stored here later picks the exit in exitMainMenuLoser.
void OnlineUIManager::ShowLoseDialog(bool isDisconected) {
    view.LoseDialogAnimator.setEnabled(true);
    _isDisconected = isDisconected;
    isPlayerLose = true;
    if (!isDisconected)
        AudioManager::Instance->playLose();
    writeResult(view.LoseDialogNotificationText, isDisconected ? "strings_online_disconnect" : "online_game_over",
                view.LoseDialogScoreText);
    show(view.LoseDialog);
    NetworkController::Instance->LoseAfterPause();
}

void OnlineUIManager::showGiveUpDialog(bool value) const {
    if (value)
        show(view.GiveUpDialog);
    else
        view.GiveUpDialog.setActive(false);
}

void OnlineUIManager::giveUp() const {
    // Closed before the check below, so that the question also goes away when the duel is already
    // decided.
    showGiveUpDialog(false);
    // The question may have stayed open past the last round, whose result is on its way.
    if (OnlineGameManager::Instance->getGameOver())
        return;
    // Set before leaving, so a second call or a pause from here on returns early.
    OnlineGameManager::Instance->setGameOver(true);
    NetworkController::Instance->GiveUp();
    // Counted first, so that the duel menu comes up with it.
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_LOSE);
    exitMainMenu();
}

void OnlineUIManager::exitMainMenu() const {
    closeResults();
    OnlineGameManager::Instance->ExitMainMenu();
}

void OnlineUIManager::exitMainMenuLoser() const {
    if (!_isDisconected)
        return exitMainMenu();
    // Both exits clear the dialogs and the sound first; they differ just in the call to
    // OnlineGameManager.
    closeResults();
    OnlineGameManager::Instance->ExitMainMenuDisconect();
}

void OnlineUIManager::closeResults() const {
    AudioManager::Instance->stopPlay();
    view.WinDialog.setActive(false);
    view.LoseDialog.setActive(false);
}

void OnlineUIManager::onPause(bool paused) {
    if (!MainMenuManager::Instance->is_app_load || OnlineGameManager::Instance->getGameOver())
        return;
    NetworkController& network = *NetworkController::Instance;
    if (!paused) {
        // The state is read at the end of the frame, not inside the pause callback itself.
        startRoutine(onAppFocus());
    } else if (network.CURRENT_STATE == ONLINE_GAME_STATE::Seaching) {
        network.appLostFocusWhetSearching();
    } else if (network.CURRENT_STATE == ONLINE_GAME_STATE::GameStarted) {
        network.leave();
        // Real time runs on meanwhile: the wait for a silent opponent would hand out a win on the way back.
        OnlineGameManager::Instance->stopDuel();
    }
}

Routine OnlineUIManager::onAppFocus() {
    co_await EndOfFrame();
    NetworkController& network = *NetworkController::Instance;
    if (network.CURRENT_STATE == ONLINE_GAME_STATE::AppLostFocus) {
        closeResults();
    } else if (network.CURRENT_STATE == ONLINE_GAME_STATE::GameStarted) {
        // A duel that still counts as started after the pause is lost: the player gets the lose
        // dialog with the disconnection text.
        network.LoseAfterPause();
        playerAplicationPause();
    }
}

void OnlineUIManager::playerAplicationPause() {
    OnlineGameManager::Instance->setGameOver(true);
    ShowLoseDialog(true);
}
