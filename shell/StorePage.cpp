/*
 * Opens the game's store page in the browser, at an address joined from the deployment's
 * store.url, a fixed path and the escaped package name; exists makes the same test for an empty
 * setting as open.
 */
#include "shell/StorePage.h"

#include "platform/Browser.h"
#include "platform/Deployment.h"
#include "platform/PlatformLog.h"
#include "platform/Url.h"
#include "quiz/GameVariables.h"

bool StorePage::exists() {
    return !Deployment::get().text("store.url").empty();
}

void StorePage::open() {
    const std::string& store = Deployment::get().text("store.url");
    if (store.empty())
        return PlatformLog::warning("There is no store page to open: the deployment sets no store.url");
    Browser::get().open(store + "/store/apps/details?id=" + Url::escape(GameVariables::game_package()));
}
