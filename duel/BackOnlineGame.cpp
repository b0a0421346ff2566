/*
 * Offers the give-up dialog only while controls are enabled and a duel is in GameStarted;
 * otherwise the request is ignored.
 */
#include "duel/BackOnlineGame.h"

#include "duel/NetworkController.h"
#include "duel/OnlineUIManager.h"

void BackOnlineGame::Interactable(bool value) {
    interactable = value;
    view.giveUpButton.setInteractable(value);
}

void BackOnlineGame::askToGiveUp() const {
    if (interactable && NetworkController::Instance->CURRENT_STATE == ONLINE_GAME_STATE::GameStarted)
        OnlineUIManager::Instance->showGiveUpDialog(true);
}
