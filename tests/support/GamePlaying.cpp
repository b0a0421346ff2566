/*
 * Plays a single-player game by tapping controls by name. Starting and answering both end in
 * waitForQuestion, which taps its way through dialogs until the right answer can be chosen or the
 * game is over, so calls can be chained. The right answer is read from QuestionsManager at the
 * moment it is needed.
 */
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "quiz/GameManager.h"
#include "quiz/QuestionsManager.h"
#include "tests/support/Game.h"

namespace {

std::string answerAt(int position) {
    return "game.answer." + std::to_string(position);
}

bool hasEnded() {
    return GameManager::Instance->CURRENT_GAME_END_STATE != GAME_END_STATE::PLAYER_PLAY_NOW;
}

} // namespace

Game& Game::startClassic() {
    return startGame(false);
}

Game& Game::startNoLosing() {
    return startGame(true);
}

Game& Game::startGame(bool noLosing) {
    PrefsController::setLocalNewMode(noLosing);
    SettingsManager::Instance->SetLastGameMode();
    return tap("menu.play").waitForQuestion();
}

Game& Game::waitForQuestion() {
    return waitUntil([this] {
        // Runs on each poll, so several dialogs in a row are passed one by one. Driver::tap is
        // used because Game::tap would start a second wait inside this one.
        for (const char* wayOn : {"after_answer.continue", "category.card.0"})
            if (Scene::get().node(wayOn).activeInHierarchy() && canTap(wayOn))
                Driver::tap(wayOn);
        // The end state is checked first, since a finished game brings no further question to wait
        // for.
        return hasEnded() || Scene::get().button(correctAnswer()).interactable();
    });
}

std::string Game::correctAnswer() const {
    return answerAt(QuestionsManager::Instance->correct_answer_index);
}

std::string Game::wrongAnswer() {
    // 50:50 may have taken some away.
    for (int position = 0; position < 4; ++position)
        if (const std::string name = answerAt(position); name != correctAnswer() && canTap(name))
            return name;
    throw std::runtime_error("No wrong answer can be tapped");
}

Game& Game::answerCorrectly(int questions) {
    for (int i = 0; i < questions; ++i) {
        waitForQuestion();
        tap(correctAnswer()).waitForQuestion();
    }
    return *this;
}

Game& Game::answerWrongly(int questions) {
    for (int i = 0; i < questions; ++i) {
        waitForQuestion();
        // wrongAnswer throws instead of waiting, so the answers must be open to taps before it is
        // called.
        waitFor(correctAnswer());
        tap(wrongAnswer()).waitForQuestion();
    }
    return *this;
}

Game& Game::walkAway() {
    return tap("game.walk_away").tap("walk_away.confirm");
}
