#include "shell/BackMainMenu.h"

#include "platform/Application.h"
#include "platform/KeyValueStore.h"

void BackMainMenu::quit() {
    KeyValueStore::get().flush();
    KeyValueStore::get().commit();
    Application::get().quit();
}

void BackMainMenu::update() {
    wasBare = view.exitButton.isReachable();
}

void BackMainMenu::onBackKey() {
    // The same key press may have closed a dialog a moment ago, so the frame before counts too.
    if (wasBare && view.exitButton.isReachable())
        quit();
}
