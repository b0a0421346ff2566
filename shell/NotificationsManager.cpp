/*
 * Keeps a schedule of question notifications and turns a clicked notification into a game or an
 * event. Initialize and the settings lead to CreateNotification, which clears the schedule, picks
 * an hour for each configured day from the player's stored launch hours and sends the notices
 * through one helper. Launch data takes the way back: start handles the click that opened the app,
 * while questions clicked in a running app queue until the menu is in front. The prefix event_
 * tells event data from a question, whose fields are joined by @. The channel has to be registered
 * before anything is sent on it.
 */
#include "shell/NotificationsManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Browser.h"
#include "platform/Calendar.h"
#include "platform/KeyValueStore.h"
#include "platform/Launch.h"
#include "platform/Notifications.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"
#include "progression/EventsManager.h"
#include "shell/DeepLinkHandler.h"
#include "shell/MainMenuManager.h"

#include <algorithm>

namespace {

// Title 0 is a template with a random number in it and titles 1 to 3 are plain texts, so a further
// title needs a translation key as well as a higher count here.
constexpr int titleCount = 4;
constexpr char questionIcon[] = "app_icon_n";

bool isArabic() {
    return LanguageManager::Instance && LanguageManager::Instance->IsArabian();
}

// Needs a list with something in it, because at() throws on an empty one. The upper bound is read
// as exclusive: three hours give index 0, 1 or 2.
int anyOf(const std::vector<int>& hours) {
    return hours.at(Random::range(0, static_cast<int>(hours.size())));
}

// Without Firebase the level is 4, which falls through to High. The name beside the importance
// serves the log line only.
std::pair<Notifications::Importance, const char*> channelImportance() {
    using enum Notifications::Importance;
    const auto level =
        FireBaseInit::Instance ? static_cast<int>(FireBaseInit::Instance->NotificationChannelImportance) : 4;
    if (level <= 0)
        return {None, "None"};
    if (level == 2)
        return {Low, "Low"};
    if (level == 3)
        return {Default, "Default"};
    return {High, "High"};
}

/// Schedules `notification` with the look that all have. `kind` completes the log line.
int send(Notifications::Notification notification, const char* kind) {
    notification.smallIcon = "anp_bell";
    notification.bigText = true;
    notification.color = {0, 0, 1, 1};
    notification.showInForeground = true;
    // The id returned here is the one that CancelEventNotification takes later.
    const int id = Notifications::get().schedule(notification, NotificationsManager::notificationChannelId);
    Log::D(Strings::format("NotificationsManager: Scheduled {0}: {1} {2} {3}", kind, notification.title,
                           notification.text, notification.fireTime.text()));
    return id;
}

// The empty last element adds a closing separator, so question Q with answers 1 to 4 becomes
// Q@1@2@3@4@. CreateDogNotification writes the same shape by hand, so a change of format has to be
// made in both.
std::string launchDataOf(const Parser::Question& question) {
    return Strings::join({question.q, question.a1, question.a2, question.a3, question.a4, ""}, "@");
}

/// A question that the launch data can carry: its fields are separated by "@".
std::optional<Parser::Question> drawQuestion() {
    constexpr int attempts = 20, fields = 5;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto question = Parser::Instance->parseQuestionNotification();
        // Five fields joined this way hold exactly five separators. A sixth means that the
        // question or an answer contains @ itself and would be split in the wrong place, so
        // another question is drawn.
        if (question && std::ranges::count(launchDataOf(*question), '@') == fields)
            return question;
    }
    // The limit keeps a pool without a fitting question from looping forever; the caller then
    // skips this one notification.
    return std::nullopt;
}

// Flushed at once, so the flag does not depend on a later save and the player is not asked again.
void rememberAsking() {
    KeyValueStore::get().setInt(NotificationsManager::PERMISSION_REQUESTED_KEY, 1);
    KeyValueStore::get().flush();
}

void logResult(const char* event, const char* result) {
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent(event, "result", result);
}

} // namespace

void NotificationsManager::awake() {
    // A second manager removes its node and returns before it touches the launch data or the
    // handler, which stay with the first.
    if (Instance)
        return node().destroy();
    Instance = this;
    GetFCMNotificationUpdateCallback();
    // Taken from the intent's notification alone. The extra that GetNotificationQuestionCallback
    // falls back on is not included, so the two can differ.
    notificationLaunchData = Launch::get().intent.notification.value_or("");
    Launch::get().onNotification = [this](const std::string& launchData) { onClickedWhileRunning(launchData); };
}

// The handler captures this, so it must not outlive the manager. A duplicate destroyed in awake
// fails the comparison and leaves the first manager's handler in place.
void NotificationsManager::onDestroy() {
    if (Instance == this)
        Launch::get().onNotification = nullptr;
}

void NotificationsManager::start() {
    if (!KeyValueStore::get().hasKey("InstallTime"))
        PrefsController::setInstallDate();
    // Event data goes to the events side even after a deep link. Other data reaches Parser only
    // when no deep link opened the app.
    const std::string launchData = GetNotificationQuestionCallback();
    if (launchData.starts_with("event_"))
        EventsManager::Instance->HandleEventNotificationLaunch(launchData, false);
    else if (!DeepLinkHandler::Instance->isDeepLink)
        Parser::Instance->CreateGameWithCallBack(launchData);
}

void NotificationsManager::GetFCMNotificationUpdateCallback() {
    if (const std::string address = Launch::get().intent.extra("update_link"); !address.empty())
        Browser::get().open(address);
}

// A notification in the intent wins, even one with empty data. The extra counts only when the
// intent holds no notification.
std::string NotificationsManager::GetNotificationQuestionCallback() {
    const Launch::Intent& intent = Launch::get().intent;
    return intent.notification.value_or(intent.extra("Notification.CallbackData"));
}

void NotificationsManager::onClickedWhileRunning(const std::string& launchData) {
    // An event notice goes where an event link goes: the events side waits for the menu, or takes it on its own dialog.
    if (launchData.starts_with("event_"))
        return openClicked(launchData);
    // The schedule no longer holds it, so it waits here for the player to be back at the menu.
    clickedWhileRunning.push_back(launchData);
    // One routine drains the whole queue. A second one beside it could open two questions as soon
    // as the menu is in front.
    if (!openingClicked.isRunning())
        openingClicked = startRoutine(openClickedWhenTheMenuIsInFront());
}

// Opens the clicked questions in order and checks the menu again before each, so a second question
// waits while the first one's game covers the menu. Clicks that arrive meanwhile join the queue
// and are taken by this same run.
Routine NotificationsManager::openClickedWhenTheMenuIsInFront() {
    while (!clickedWhileRunning.empty()) {
        while (!MainMenuManager::IsInFront())
            co_await NextFrame();
        // The text is moved out before the pop, since the reference from front() is invalid
        // afterwards.
        const std::string launchData = std::move(clickedWhileRunning.front());
        clickedWhileRunning.pop_front();
        openClicked(launchData);
    }
}

// EventsManager has to exist for a question too, as the reference is bound before the prefix is
// tested. For an event the dialog opens here only if the events are already initialized; otherwise
// the launch data is just handed over.
void NotificationsManager::openClicked(const std::string& launchData) const {
    if (EventsManager& events = *EventsManager::Instance; launchData.starts_with("event_")) {
        events.HandleEventNotificationLaunch(launchData, false);
        if (events.isInitialized)
            events.OpenEventsDialogFromDeepLink();
        return;
    }
    // After an event game the mode is still Event.
    SettingsManager::Instance->SetLastGameMode();
    // The game is created from the launch data first and started second. At app start, start()
    // makes only the first of these calls.
    Parser::Instance->CreateGameWithCallBack(launchData);
    Parser::Instance->CallbackGameStart();
}

void NotificationsManager::Initialize() {
    if (std::exchange(_initializedThisSession, true))
        return Log::D("NotificationsManager.Initialize skipped: already initialized this session");
    // Firebase's list of days replaces the built-in one. If that list is empty, five days take its
    // place, so the loop in CreateNotification still has something to schedule.
    if (FireBaseInit::Instance)
        notifications_days_array = FireBaseInit::Instance->NotificationsDaysArray;
    if (notifications_days_array.empty())
        notifications_days_array = {1, 2, 3, 4, 6};
    CreateAndroidNotificationChannel();
    if (IsNotificationPermissionGranted())
        return CreateNotification();
    // The events schedule their notices in every run, and the last run's would pile up under this run's.
    Notifications::get().cancelAll();
    Log::D("NotificationsManager.Initialize: notification permission not granted, skipping notification scheduling");
}

void NotificationsManager::CreateAndroidNotificationChannel() {
    const auto [importance, name] = channelImportance();
    Notifications::get().registerChannel(
        {notificationChannelId, defaultChannelName, defaultChannelDescription, importance});
    Log::D(Strings::format("Android Notification Channel Created: Id={0} Importance={1}", notificationChannelId, name));
}

// Switching off cancels the event notices too. Switching on does not store the choice:
// CreateNotification reads the stored setting and schedules nothing while it is off, so the caller
// has to save it first.
void NotificationsManager::SetNottifications(bool value) {
    if (!value)
        return Notifications::get().cancelAll();
    // A desktop has no system screen on which a player who skipped the panel could allow them later.
    RequestNotificationPermission();
    CreateNotification();
}

void NotificationsManager::CreateNotification() {
    // Cancelling comes before the setting is read, so a player who has turned notifications off
    // also loses what was still scheduled. It also keeps a repeated call from doubling the
    // questions.
    Notifications::get().cancelAll();
    if (!PrefsController::getNotifications())
        return;
    for (const int days : notifications_days_array) {
        const int textId = Random::range(0, titleCount);
        CreateNotification(textId, getNotificationDelay(days));
    }
    CreateDogNotifIfNeed();
}

// Adds one question to the schedule and cancels nothing. Parser has to exist by now. The answers
// are shuffled for the shown text only, while the launch data keeps them in the order in which the
// question holds them.
void NotificationsManager::CreateNotification(int textId, DateTime time) {
    const std::optional<Parser::Question> question = drawQuestion();
    if (!question)
        return Log::W("NotificationsManager: No question fits a notification, skipping " + time.dateText());
    // An id outside the range moves to the nearest title, so 9 uses title 3.
    const std::string title = GetNotificationTitle(std::clamp(textId, 0, titleCount - 1));
    const std::vector<std::string> answers = CrateShuffleNotifAnswers(*question);
    const std::string text =
        Strings::format(isArabic() ? "{0}\n {1}\n{2}\n{3}\n{4}\n" : "{0}\nA) {1}\nB) {2}\nC) {3}\nD) {4}", question->q,
                        answers[0], answers[1], answers[2], answers[3]);
    send({.title = title,
          .text = text,
          .largeIcon = questionIcon,
          .fireTime = time,
          .launchData = launchDataOf(*question)},
         "notification");
}

std::vector<std::string> NotificationsManager::CrateShuffleNotifAnswers(const Parser::Question& q) {
    std::vector<std::string> answers{q.a1, q.a2, q.a3, q.a4};
    return Parser::ShuffleList(answers);
}

// Title 0 gets its random number first and goes through FixArabianIfNeed afterwards, so that call
// works on the finished text. Without a language manager the title is a fixed one, and an empty
// translation is replaced so that the notice still has a heading.
std::string NotificationsManager::GetNotificationTitle(int textId) {
    const LanguageManager* language = LanguageManager::Instance;
    if (!language)
        return "Corvantiske Game";
    std::string title = textId >= 1 && textId < titleCount
                            ? language->GetTranslationText("notification_title_" + std::to_string(textId))
                            : language->FixArabianIfNeed(Strings::format(
                                  language->GetTableTranslationText("notification_title_0"), Random::range(25, 75)));
    if (title.empty() || title == "notification_title")
        return isArabic() ? "كورفانتيسك" : "Corvantiske";
    return title;
}

void NotificationsManager::CreateDogNotifIfNeed() {
    const std::string stored = PrefsController::getInstallDate();
    const std::optional<DateTime> installed = DateTime::parse(stored);
    // The stored text has to print back exactly as it was read. One that parses but gives a
    // different text counts as no install date.
    if (!installed || installed->text() != stored)
        return;
    // The time of day of the installation is dropped. Installed on the 3rd at any hour, the notice
    // is due on the 4th at 17:55. From 17:25 that day it is no longer scheduled, because 30
    // minutes from now is then not before the fire time.
    const DateTime fireTime = installed->date().addDays(1).addHours(17).addMinutes(55);
    if (Calendar::get().now().addMinutes(30) < fireTime)
        CreateDogNotification(fireTime);
}

void NotificationsManager::CreateDogNotification(DateTime fireTime) {
    // LanguageManager has to exist here. The text lists the answers as 5, 42, 150, 1, but the
    // launch data as 42, 5, 1, 150, in the field order of launchDataOf.
    const LanguageManager& language = *LanguageManager::Instance;
    const std::string question = language.GetTranslationText("notification_dog_teeths_text");
    send({.title = language.GetTranslationText("notification_dog_teeths_title"),
          .text = question + (isArabic() ? "\n5\n42\n150\n1\n" : "\nA) 5\nB) 42\nC) 150\nD) 1"),
          .largeIcon = questionIcon,
          .fireTime = fireTime,
          .launchData = question + "@42@5@1@150@"},
         "dog notification");
}

void NotificationsManager::setFirstGameNotification() {
    const DateTime now = Calendar::get().now();
    // From 13:00 on the notice moves to tomorrow morning, before that to this evening, so it is
    // hours ahead in both cases. At 14:10, draws of 8 and 30 give tomorrow at 8:30; at 11:00,
    // draws of 19 and 30 give today at 19:30.
    const DateTime hour = now.hour() >= 13 ? now.date().addDays(1).addHours(Random::range(7, 10))
                                           : now.date().addHours(Random::range(18, 21));
    const DateTime time = hour.addMinutes(Random::range(1, 59));
    CreateNotification(Random::range(0, titleCount), time);
}

// Returns a point in time, not a length. It counts from the start of today: 3 days, hour 19 and
// minute 5 give 19:05 three days from today. With 0 days the result could already be past.
DateTime NotificationsManager::getNotificationDelay(int days) {
    const int minute = Random::range(1, 12);
    const NotificationPreferences preferences = LoadTimePreferences();
    const int hour = preferences.HasRecentActivity ? CalculateOptimalHour(preferences) : GetDefaultNotificationHour();
    return Calendar::get().today().addDays(days).addHours(hour).addMinutes(minute);
}

// HasRecentActivity says whether RecentTimes has entries, and getNotificationDelay checks it
// before CalculateOptimalHour reads the last of them.
NotificationsManager::NotificationPreferences NotificationsManager::LoadTimePreferences() {
    const std::vector<int> hours = PrefsController::GetTimeArrayList();
    return {hours, PrefsController::GetSortCluster(), !hours.empty()};
}

int NotificationsManager::CalculateOptimalHour(const NotificationPreferences& preferences) {
    // With one or two hours the clusters are not consulted and the latest launch decides, so 9
    // followed by 20 gives 20.
    if (preferences.RecentTimes.size() < 3)
        return preferences.RecentTimes.back();
    // From three hours on there has to be at least one cluster, since at(0) throws without one.
    const std::vector<int>& largest = preferences.TimeClusters.at(0);
    if (preferences.TimeClusters.size() == 1)
        return anyOf(largest);
    const std::vector<int>& second = preferences.TimeClusters[1];
    const int threshold = largest.size() == second.size() ? 5 : second.size() > 2 ? 8 : 0;
    return anyOf(Random::range(1, 10) < threshold ? largest : second);
}

// Used while no launch hours are stored. A draw of 0 gives a morning hour from 8 on, a draw of 1
// an evening hour from 18 on.
int NotificationsManager::GetDefaultNotificationHour() {
    return Random::range(0, 2) == 0 ? Random::range(8, 10) : Random::range(18, 21);
}

int NotificationsManager::CreateEventNotification(const std::string& title, const std::string& message,
                                                  const std::string& image, DateTime time,
                                                  const std::string& intentData) {
    if (!FireBaseInit::Instance || !PrefsController::getNotifications())
        return 0;
    // Registered here as well, so an event notice does not depend on Initialize having run first.
    CreateAndroidNotificationChannel();
    return send({.title = title,
                 .text = message,
                 .largeIcon = FireBaseInit::Instance->EventsNotificationsImages ? image : "",
                 .fireTime = time,
                 .launchData = intentData},
                "event notification");
}

void NotificationsManager::CancelEventNotification(int id) {
    Notifications::get().cancel(id);
}

int NotificationsManager::GetApiLevel() {
    return Notifications::get().apiLevel();
}

// Systems below permissionApiLevel count as granted without a query, so neither the panel nor the
// system request comes up on them.
bool NotificationsManager::IsNotificationPermissionGranted() {
    return GetApiLevel() < Notifications::permissionApiLevel || Notifications::get().isPermissionGranted();
}

bool NotificationsManager::IsNeedToAskForNotificationPermission() const {
    return !IsNotificationPermissionGranted() && KeyValueStore::get().getInt(PERMISSION_REQUESTED_KEY) != 1;
}

// The flag is stored as soon as the panel opens, not when the player answers, so leaving the game
// with the panel open counts as asked. The overload with a bool moves the panel and stores
// nothing.
void NotificationsManager::ShowNotificationPermissionRequestPanel() {
    ShowNotificationPermissionRequestPanel(true);
    rememberAsking();
}

void NotificationsManager::ShowNotificationPermissionRequestPanel(bool show) {
    UIDialogAnimator& panel = *view.notificationPermissionRequestPanel.component<UIDialogAnimator>();
    show ? panel.Show() : panel.Hide();
}

void NotificationsManager::NotificationPermissionButtonClick() {
    ShowNotificationPermissionRequestPanel(false);
    logResult("notification_permission_displayed", "allow");
    // The request goes out before the routine starts, so the routine's two seconds run from the
    // request.
    RequestNotificationPermission();
    startRoutine(CheckAndroidPermissionResult());
}

void NotificationsManager::SkipNotificationPermissionRequest() {
    rememberAsking();
    ShowNotificationPermissionRequestPanel(false);
    logResult("notification_permission_displayed", "skip");
}

// The request hands no answer back to this class, so the outcome is read from the permission state
// after a wait, a single time. On a grant the schedule is rebuilt before messaging is initialized.
Routine NotificationsManager::CheckAndroidPermissionResult() {
    co_await Seconds(2);
    const bool granted = IsNotificationPermissionGranted();
    logResult("notification_permission_result", granted ? "allowed" : "rejected");
    co_await EndOfFrame();
    if (granted) {
        CreateNotification();
        RegisterFirebaseMessagingPermission();
    }
}

void NotificationsManager::RequestNotificationPermission() {
    if (!IsNotificationPermissionGranted())
        Notifications::get().requestPermission();
}

// A standard exception from Firebase ends in the log here and does not reach the routine that
// called.
void NotificationsManager::RegisterFirebaseMessagingPermission() {
    try {
        if (FireBaseInit::Instance)
            FireBaseInit::Instance->InitializeFirebaseMessaging();
    } catch (const std::exception& error) {
        Log::E(std::string("NotificationsManager: Error initializing Firebase messaging: ") + error.what());
    }
}
