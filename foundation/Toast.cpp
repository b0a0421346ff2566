/*
 * Shows short messages through the platform's toast service, when one is served, and explains a
 * failed online action by running through its likely causes.
 */
#include "foundation/Toast.h"

#include "duel/NetworkController.h"
#include "platform/GameServices.h"
#include "platform/Toasts.h"

void Toast::awake() {
    Instance = this;
}

void Toast::ShowAndroidToastMessage(const std::string& message) {
    if (Toasts::isServed())
        Toasts::get().show(message, Toasts::Length::Short);
}

void Toast::ToastOnlineDisconect() {
    if (!NetworkController::Instance->CheckInternetConnection())
        return ShowAndroidToastMessage("Disconnected from the Server. Check your internet connection!");
    // Only the internet check returns early. The next two are independent, so a player who is
    // neither connected nor signed in gets both messages.
    if (!NetworkController::Instance->IsConnected())
        ShowAndroidToastMessage("Game servers unavailable. Try restart game.");
    if (!GameServices::get().player())
        ShowAndroidToastMessage("Google Play Authentication failed! Try restart game.");
}
