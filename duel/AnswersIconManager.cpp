/*
 * Fans each call out to the four PlayerAnswersHelper objects of the view. An answer goes only to
 * the helper at its position, while avatars and resets go to all four.
 */
#include "duel/AnswersIconManager.h"

#include "duel/PlayerAnswersHelper.h"

void AnswersIconManager::playerAnswer(bool isCorrect, int index, int score) const {
    // A position outside 0 to 3 makes at() throw instead of reaching past the array.
    view.playerAnswersHelpers.at(index)->playerAnswer(isCorrect, score);
}

void AnswersIconManager::opponentAnswer(bool isCorrect, int index, int score) const {
    view.playerAnswersHelpers.at(index)->oponentAnswer(isCorrect, score);
}

void AnswersIconManager::setPlayerAvatar(const Sprite& playerAvatar) const {
    for (const PlayerAnswersHelper* icons : view.playerAnswersHelpers)
        icons->setPlayerAvatar(playerAvatar);
}

void AnswersIconManager::setOpponentAvatar(const Sprite& opponentAvatar) const {
    for (const PlayerAnswersHelper* icons : view.playerAnswersHelpers)
        icons->setOpponentAvatar(opponentAvatar);
}

// Differs from resetUI only in the helper method called, resetAnswers.
void AnswersIconManager::resetAll() const {
    for (const PlayerAnswersHelper* icons : view.playerAnswersHelpers)
        icons->resetAnswers();
}

void AnswersIconManager::resetUI() const {
    for (PlayerAnswersHelper* icons : view.playerAnswersHelpers)
        icons->resetUI();
}
