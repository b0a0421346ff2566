#include "quiz/BackOnGame.h"

#include "quiz/GameButtonManager.h"

void BackOnGame::onBackKey() {
    // The button is out of reach while a dialog or the ladder covers the question.
    if (interactable && view.saveButton.isReachable())
        GameButtonManager::Instance->SaveMoneyDialogShow(true);
}
