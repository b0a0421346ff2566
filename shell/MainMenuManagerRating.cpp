/*
 * Decides when to ask for a rating, runs the star and feedback dialogs and leads satisfied players
 * to a review. checkRate is the timed way in, and RateAppDialogShow opens the dialog or, in one
 * review mode, goes straight to the in-app review. From the dialog, a good rating starts
 * waitToreview, while a lower one normally leads to the feedback form. An in-app review that
 * reports an error falls back to the store page. The review handle keeps the dialog's buttons from
 * starting a second review while one is running.
 */
#include "shell/MainMenuManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Device.h"
#include "platform/Forms.h"
#include "platform/InAppReview.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "quiz/GameManager.h"
#include "quiz/GameVariables.h"
#include "shell/StorePage.h"

namespace {

// Values of the remote ReviewMode. With 1 the dialog leads to the store page, with 2 the dialog is
// skipped, and any other value shows the dialog and then reviews in the app.
constexpr int reviewInStore = 1;
constexpr int reviewWithoutAsking = 2;
constexpr int goodRating = 4;
constexpr int shortestFeedback = 5;

// The node must carry a UIDialogAnimator, as the result is dereferenced without a check.
UIDialogAnimator& animatorOf(const Node& dialog) {
    return *dialog.component<UIDialogAnimator>();
}

std::string deviceInformation(int rating) {
    const Device::Facts& device = Device::get().facts();
    // The parentheses matter: with braces the string would hold two characters, the one with code
    // 58 and a dash, instead of 58 dashes.
    const std::string rule(58, '-');
    return Strings::join({"This is a feedback message sent from your application.",
                          "",
                          "Feedback Data:",
                          rule,
                          "Bundle Identifier: " + GameVariables::game_package(),
                          "Application Build Version: " + device.appVersion,
                          device.runtimeName + " Build Version: " + device.runtimeVersion,
                          "Device System Language: " + device.systemLanguage,
                          "Platform: " + device.platform,
                          "User Rate: " + std::to_string(rating),
                          rule,
                          "",
                          std::string(18, '-') + "DEVICE INFO" + std::string(23, '-'),
                          "",
                          "DeviceModel: " + device.model,
                          "DeviceName: " + device.name,
                          "GraphicsDeviceID: " + std::to_string(device.graphicsDeviceId),
                          "SystemMemorySize: " + std::to_string(device.systemMemoryMb),
                          "GraphicsMemorySize: " + std::to_string(device.graphicsMemoryMb),
                          ""},
                         "\n");
}

void fallBackToStore(const std::string& reason) {
    Log::E(reason);
    StorePage::open();
}

} // namespace

bool MainMenuManager::checkRate() {
    // Set by RateAppDialogShow, whoever called it, so a dialog opened in another way also counts
    // as this session's request.
    if (app_review_dialog_shown_in_in_current_session)
        return false;
    if (!GameManager::Instance || !FireBaseInit::Instance) {
        Log::E("GameManager.Instance or FireBaseInit.Instance is null.");
        return false;
    }
    const auto& timing = FireBaseInit::Instance->ConfigDisplayTiming;
    if (!timing) {
        Log::E("ConfigDisplayTiming is null.");
        return false;
    }
    // The count must match exactly. With a setting of 2 the request comes when games_in_session is
    // 3; at 4 the moment has passed.
    if (GameManager::Instance->games_in_session - 1 != timing->rate_dialog_show_in_session_after ||
        PrefsController::isPlayerRatedApp() || PrefsController::getPlayerRateNever())
        return false;

    FireBaseInit::Instance->LogEvent("rate_dialog_show");
    RateAppDialogShow();
    return true;
}

void MainMenuManager::RateAppDialogShow() {
    app_review_dialog_shown_in_in_current_session = true;
    if (FireBaseInit::Instance->ReviewMode == reviewWithoutAsking) {
        // Stored before the review starts, so a flow that fails still counts and the player is not
        // asked again.
        PrefsController::playerRatedApp();
        startRoutine(startInAppReviewDirect());
        return;
    }
    animatorOf(view.AppReviewDialog).Show();
    view.feedback_dialog.setActive(false);
}

void MainMenuManager::RateAppDialogHide() {
    animatorOf(view.AppReviewDialog).Hide();
    animatorOf(view.feedback_dialog).Hide();
}

void MainMenuManager::starsClick(int value) {
    constexpr float shrinking = 0.1f;
    ratedApp = value;
    int place = 0;
    for (const Node& star : view.stars) {
        // Stops the animations of an earlier tap, so that they don't pull against the new ones.
        Tweens::kill(star);
        // Every star shrinks first, then those up to the chosen one grow back. For a value of 3
        // the first three wait 0.1 seconds and grow over 0.3, 0.4 and 0.5 seconds, which makes
        // them land one after another.
        Tweens::scale(star, 0, shrinking);
        if (++place <= value)
            Tweens::scale(star, 1, 0.2f + 0.1f * static_cast<float>(place)).delay(shrinking).ease(Ease::OutBack);
    }
    view.rateDialogContinueButton.setInteractable(true);
}

void MainMenuManager::ReviewDailogContinueButtonClick() {
    if (review.isRunning())
        return;
    FireBaseInit::Instance->LogEvent("in_app_review_rating", "rating", std::to_string(ratedApp));
    // A rating of 4 or more goes to the review. Below that the feedback form opens, except in
    // Arabic, where the dialog simply closes and the player counts as having rated.
    if (ratedApp >= goodRating) {
        review = startRoutine(waitToreview());
    } else if (LanguageManager::Instance->IsArabian()) {
        PrefsController::playerRatedApp();
        RateAppDialogHide();
    } else {
        animatorOf(view.feedback_dialog).Show();
    }
}

void MainMenuManager::RateAppDialogMainExit() {
    if (review.isRunning())
        return;
    // Closing the dialog after a good rating still leads to the review. With a lower one nothing
    // is stored, so a later session may ask again.
    if (ratedApp >= goodRating) {
        review = startRoutine(waitToreview());
        return;
    }
    FireBaseInit::Instance->LogEvent("rate_dialog_exit_click");
    RateAppDialogHide();
}

Routine MainMenuManager::waitToreview() {
    // A failed review must not skip the two steps below, or the dialog would stay open and the
    // player would be asked again.
    try {
        co_await startReview();
    } catch (const std::exception& error) {
        Log::E(std::string("Error starting review coroutine: ") + error.what());
    }
    PrefsController::playerRatedApp();
    RateAppDialogHide();
}

Routine MainMenuManager::startReview() {
    if (FireBaseInit::Instance->ReviewMode == reviewInStore) {
        StorePage::open();
        FireBaseInit::Instance->LogEvent("rate_dialog_direct_store_review_opened");
        co_return;
    }
    co_await reviewInApp("in_app_review_showen");
}

Routine MainMenuManager::startInAppReviewDirect() {
    return reviewInApp("direct_inapp_review_showen");
}

// The routine's frame keeps only the pointer, so the text must outlive the waits; both callers
// pass string literals.
Routine MainMenuManager::reviewInApp(const char* shownEvent) {
    Answer<InAppReview::Step> requested;
    // Catches a runtime_error thrown by the request itself. Errors that arrive later come in the
    // error field of a step, where an empty text means success.
    try {
        InAppReview::get().requestReviewFlow(requested.callback());
    } catch (const std::runtime_error& error) {
        co_return fallBackToStore(std::string("Error creating ReviewManager: ") + error.what());
    }
    const InAppReview::Step request = co_await requested;
    if (!request.error.empty())
        co_return fallBackToStore("RequestReviewFlow error: " + request.error);

    Answer<InAppReview::Step> launched;
    // Needs the reviewInfo from the first step, so the launch can't start before the request has
    // been answered.
    InAppReview::get().launchReviewFlow(request.reviewInfo, launched.callback());
    const InAppReview::Step launch = co_await launched;
    if (!launch.error.empty())
        co_return fallBackToStore("LaunchReviewFlow error: " + launch.error);
    // Reached only when both steps ended without an error; a fallback to the store does not log
    // this event.
    FireBaseInit::Instance->LogEvent(shownEvent);
}

void MainMenuManager::SendFeedback() {
    // A length of 4 makes the field blink and keeps the dialog open; 5 is enough.
    if (Strings::length(view.feedbackMessage.text()) < shortestFeedback) {
        startRoutine(errorBlink.blinkErrorForm(view.feedbackMessage));
        return;
    }
    AudioManager::Instance->playClick();
    send();
    // Keeps checkRate quiet from now on, until start finds a new app version and clears the mark.
    PrefsController::setPlayerRateNever(1);
    RateAppDialogHide();
    FireBaseInit::Instance->LogEvent("rate_dialog_feedback_sent");
}

void MainMenuManager::send() const {
    const std::string device = deviceInformation(ratedApp);
    Log::D(device);
    // The outcome is only logged. SendFeedback closes the dialog without waiting for it, so the
    // player is not told of a failure.
    Forms::get().submit(
        "feedback",
        {{"entry.1867494363", view.userEmail.text()},
         {"entry.1126839954", view.feedbackMessage.text()},
         {"entry.1112856864", std::to_string(ratedApp)},
         {"entry.1924053798", device}},
        [](const TaskResult& result) { PlatformLog::info(result.ok() ? "Feedback successfully sent" : result.error); });
}

void MainMenuManager::RateAppDialogFeedBackClose() {
    FireBaseInit::Instance->LogEvent("rate_dialog_feedback_close");
    // Leads back to the stars instead of closing everything, so the rating can still be changed.
    animatorOf(view.feedback_dialog).Hide();
    animatorOf(view.AppReviewDialog).Show();
}
