/*
 * Schedules notices for the start of upcoming events and reminders for running ones, and cancels
 * reminders once their event is completed. Texts come from the translation table, with built-in
 * ones as a fallback, and the hour of a start notice follows the player's habits where these are
 * known. Each notice carries launch data naming its event, which the dialog code later reads to
 * open on that event. The same string is the key under which a reminder's id is kept, and this
 * prevents a second reminder and lets the first be cancelled.
 */
#include "progression/EventsManager.h"

#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "platform/Calendar.h"
#include "platform/Strings.h"
#include "progression/EventsManagerShuffleExtensions.h"
#include "shell/NotificationsManager.h"

namespace {

using Preferences = NotificationsManager::NotificationPreferences;

// Also sets how many running events get a reminder: one for each entry, with the first waiting 1
// day, the second 3 and the third 7.
constexpr int notifications_reminder_days_array[] = {1, 3, 7};
constexpr int defaultHour = 9;

// For event 12 this is "event_12", a form that HandleEventNotificationLaunch understands. Changing
// it here means changing the prefixes there as well.
std::string CreateEventIntentData(const Event& eventData) {
    return Strings::format("event_{0}", eventData.EventId());
}

// Notices do not depend on the preferences: a failure to read them is logged, and the caller falls
// back on the default hour.
std::optional<Preferences> LoadTimePreferencesFromNotificationManager() {
    try {
        return NotificationsManager::GetTimePreferences();
    } catch (const std::exception& error) {
        Log::W(std::string("EventsManager: Failed to load time preferences: ") + error.what());
        return std::nullopt;
    }
}

int CalculateOptimalHourFromPreferences(const Preferences& preferences) {
    // More than two recent times that form no cluster show no habit, so the default hour is used.
    // With two or fewer the calculation decides, clusters or not.
    if (preferences.RecentTimes.size() > 2 && preferences.TimeClusters.empty())
        return defaultHour;
    return NotificationsManager::CalculateOptimalHour(preferences);
}

DateTime GetEventNotificationTime(DateTime eventStartDate) {
    const std::optional<Preferences> preferences = LoadTimePreferencesFromNotificationManager();
    const bool hasHabits = preferences && preferences->HasRecentActivity;
    const int hour = hasHabits ? CalculateOptimalHourFromPreferences(*preferences) : defaultHour;
    // The hour is counted from midnight of the start day, whatever time of day the event starts.
    // Hour 9 with 17 random minutes gives 09:17.
    return eventStartDate.date().addHours(hour).addMinutes(Random::range(0, 30));
}

bool isArabic() {
    // Without a language manager the answer is no, so the English built-in texts are used.
    return LanguageManager::Instance && LanguageManager::Instance->IsArabian();
}

/// The table's text, or `builtIn` when it has none.
std::string textOr(const std::string& key, const char* builtIn) {
    const std::string entry = LanguageManager::Instance ? LanguageManager::Instance->GetTableTranslationText(key) : "";
    // A table entry equal to its own key counts as missing; otherwise the player would see the raw
    // key.
    return entry.empty() || entry == key ? builtIn : entry;
}

const char* builtInNewEventTitle() {
    return isArabic() ? "حدث جديد متاح!" : "New Event Available!";
}

constexpr char builtInStartMessage[] = "Event '{0}' has started! Join now!";

std::string GetEventNotificationTitle() {
    return textOr("event_notification_title", builtInNewEventTitle());
}

std::string GetEventNotificationMessage(const Event& eventData) {
    // A random number picks one of several wordings. A number with no entry in the table falls
    // back on the built-in text.
    const std::string key = "event_notification_message_" + std::to_string(Random::range(1, 5));
    const std::string pattern = textOr(key, isArabic() ? "يبدأ الحدث '{0}' الآن!" : builtInStartMessage);
    // The name is filled in after the lookup, so a translated pattern needs its own {0} to show
    // it.
    return Strings::format(pattern, eventData.GetEventName());
}

// The flag tells whether the player has made progress in the event, and it selects the wording.
std::string GetEventNotificationReminderTitle(bool isUserStartEvent) {
    if (isUserStartEvent)
        return textOr("event_notification_reminder_title", builtInNewEventTitle());
    return textOr("event_notification_reminder_title_2", isArabic() ? "تذكير حدث!" : "Event Reminder!");
}

std::string GetEventNotificationReminderMessage(const Event& eventData, bool isUserStartEvent) {
    const std::string pattern =
        isUserStartEvent
            ? textOr("user_played_event_notification_reminder_message", "Event '{0}' is still active! Join now!")
            : textOr("active_not_played_event_notification_reminder_message", builtInStartMessage);
    return Strings::format(pattern, eventData.GetEventName());
}

/// The notice's id, or 0 when nothing was scheduled.
int schedule(const Event& event, const std::string& title, const std::string& message, DateTime time) {
    const std::string image = "event_" + std::to_string(event.EventId());
    const int id = NotificationsManager::Instance->CreateEventNotification(title, message, image, time,
                                                                           CreateEventIntentData(event));
    if (id != 0)
        Log::D(Strings::format("EventsManager: Created notification for event '{0}' at {1}", event.GetEventName(),
                               time.text()));
    return id;
}

} // namespace

void EventsManager::CreateEventNotifications() {
    // This check also covers schedule(), which uses the instance directly.
    if (!NotificationsManager::Instance)
        return;
    std::vector<Event*> active = eventsThatAre(EventStatus::Active);
    // Reminders go to the first three of the list, so shuffling varies which events get one when
    // more are running. Of five, three random ones are reminded after 1, 3 and 7 days; of two, one
    // after 1 day and the other after 3.
    EventsManagerShuffleExtensions::ShuffleArray(active);

    for (const Event* event : eventsThatAre(EventStatus::Upcoming))
        CreateEventStartNotification(*event, false);
    for (std::size_t i = 0; i < active.size() && i < std::size(notifications_reminder_days_array); ++i)
        CreateEventReminderNotification(*active[i], notifications_reminder_days_array[i]);
}

void EventsManager::CreateEventStartNotification(const Event& eventData, bool is_qa_test) {
    const DateTime now = Calendar::get().now();
    // An event that has already begun gets no start notice. The test mode skips this check and
    // uses a time ten seconds ahead in place of the start day.
    if (!is_qa_test && eventData.GetStartDate() <= now)
        return;
    const DateTime time = is_qa_test ? now.addSeconds(10) : GetEventNotificationTime(eventData.GetStartDate());
    schedule(eventData, GetEventNotificationTitle(), GetEventNotificationMessage(eventData), time);
}

void EventsManager::CreateEventReminderNotification(const Event& eventData, int days_to_reminder) {
    const std::string intentData = CreateEventIntentData(eventData);
    // CreateEventNotifications may run more than once in a session, and this keeps an event from
    // being reminded twice. An event skipped here still uses up its place among the three.
    if (created_reminder_notifications_ids.contains(intentData))
        return Log::D(
            Strings::format("EventsManager: Reminder notification already scheduled for '{0}' (intent: {1}). Skipping.",
                            eventData.GetEventName(), intentData));

    const DateTime now = Calendar::get().now();
    // Counted from this moment, not from the event's start, so the reminder comes at the same time
    // of day as now. In test mode it comes after 30 seconds.
    const DateTime time = Parser::Instance->isQATest ? now.addSeconds(30) : now.addDays(days_to_reminder);
    const bool played = eventData.GetProgress() > 0;
    // An id of 0 means nothing was scheduled. It is not stored, so a later call can try this event
    // again.
    if (const int id = schedule(eventData, GetEventNotificationReminderTitle(played),
                                GetEventNotificationReminderMessage(eventData, played), time))
        created_reminder_notifications_ids[intentData] = id;
}

void EventsManager::cancelRemindersOfCompletedEvents() {
    for (const Event* event : eventsThatAre(EventStatus::Completed))
        if (const auto reminder = created_reminder_notifications_ids.extract(CreateEventIntentData(*event)))
            NotificationsManager::Instance->CancelEventNotification(reminder.mapped());
}
