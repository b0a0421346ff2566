#include "foundation/Toast.h"

#include "platform/Device.h"
#include "platform/Toasts.h"
#include "platform/GameServices.h"

void Toast::awake() {
    Instance = this;
}

void Toast::ShowAndroidToastMessage(const std::string& message) {
    if (Toasts::isServed())
        Toasts::get().show(message, Toasts::Length::Short);
}

void Toast::ToastOnlineDisconect() {
    if (!Device::get().isInternetReachable())
        return ShowAndroidToastMessage("Disconnected from the Server. Check your internet connection!");
    if (!GameServices::get().player())
        ShowAndroidToastMessage("Google Play Authentication failed! Try restart game.");
}
