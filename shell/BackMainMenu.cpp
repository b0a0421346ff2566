/*
 * Ends the game in a fixed order: the store is flushed and committed before the application quits.
 */
#include "shell/BackMainMenu.h"

#include "platform/Application.h"
#include "platform/KeyValueStore.h"

void BackMainMenu::quit() {
    KeyValueStore::get().flush();
    KeyValueStore::get().commit();
    Application::get().quit();
}

void BackMainMenu::onBackKey() {
    if (view.exitButton.isReachable())
        quit();
}
