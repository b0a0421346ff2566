/*
 * Turns the index of a tapped answer into bus events. A wrong tap may first be diverted by
 * offerToTryAgain, and then nothing is broadcast. Otherwise PLAYER_CHOSE_ANSWER goes out before
 * the verdict, both with the tapped button's animator.
 */
#include "quiz/AnswerButtonManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/PrefsController.h"
#include "platform/engine/Random.h"
#include "quiz/GameDialogManager.h"
#include "quiz/GameEvent.h"
#include "quiz/QuestionsManager.h"

namespace {

constexpr int tryAgainPercent = 50;
constexpr int tryAgainShowings = 3;
constexpr int gamesOfAnOldHand = 16;

/// Now and then a wrong tap gets a second chance instead of a verdict.
bool offerToTryAgain(int roll) {
    if (!FireBaseInit::Instance->EnableTryAgainPopup || roll >= tryAgainPercent ||
        PrefsController::getTrayAgainDialogShown() >= tryAgainShowings)
        return false;
    GameDialogManager::Instance->ShowTryAgainDialog(true);
    PrefsController::increaseTrayAgainDialogShown();
    // From 16 played games on, this offer is the last: the count jumps to 3, and the check above
    // refuses at 3 or more.
    if (PrefsController::getStastisticValue(PrefsOptions::GAMES_PLAYED) >= gamesOfAnOldHand)
        PrefsController::setTrayAgainDialogShown(tryAgainShowings);
    return true;
}

} // namespace

void AnswerButtonManager::clickButton(int index) const {
    // Matters only for a wrong tap, where a roll of 49 can bring the offer and 50 cannot.
    const int roll = Random::range(0, 100);
    const int correctIndex = QuestionsManager::Instance->correct_answer_index;
    if (index != correctIndex && offerToTryAgain(roll))
        return;

    AudioManager::Instance->playClickAnswer();
    const Animator& button = view.button_animators_array.at(index);
    Bus::broadcast(GameEvent::PLAYER_CHOSE_ANSWER, button);
    if (index == correctIndex)
        Bus::broadcast(GameEvent::PLAYER_CORRECT_ANSWER, button);
    else
        Bus::broadcast(GameEvent::PLAYER_WRONG_ANSWER, button, correctIndex);
}
