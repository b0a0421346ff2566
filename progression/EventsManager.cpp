/*
 * Loads the events and their questions from bundled JSON, and offers them only when the current
 * language has both the names and a question file. Initialize reads the events, fixes
 * language_name, checks the language and then reveals the button; later calls only follow a change
 * of language. Questions pass through two caches, the whole file for one language and the subsets
 * by event id, before each event receives its own copy. The two caches must be dropped together,
 * since the subsets are filtered from the whole file.
 */
#include "progression/EventsManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/JsonHelper.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "quiz/GameEvent.h"
#include "quiz/Parser.h"
#include "shell/DeepLinkHandler.h"

#include <algorithm>
#include <set>

namespace {

const std::string eventsFile = "db/events/events";

std::string currentEventsLanguage() {
    const LanguageManager* languages = LanguageManager::Instance;
    return languages ? languages->GetCurrentLanguage().language_events_file_name : "English";
}

/// Empty, with the reason in the log, when the file is missing or damaged.
std::vector<EventQuestion> readQuestions(const std::string& path) {
    try {
        const std::optional<std::string> text = Files::get().resource(path);
        if (!text)
            throw std::runtime_error("not found");
        auto questions = JsonHelper::FromJson<EventQuestion>(*text).value_or(std::vector<EventQuestion>());
        if (questions.empty())
            Log::W("EventsManager: questions empty");
        return questions;
    } catch (const std::exception& error) {
        Log::E(Strings::format("EventsManager: Cannot read {0}: {1}", path, error.what()));
        return {};
    }
}

// Only reports to the log; questions with findings stay in use.
void diagnose(const std::vector<EventQuestion>& questions) {
    int findings = 0;
    for (const EventQuestion& question : questions) {
        const auto report = [&](const char* finding) {
            Log::E(Strings::format("EventsManager: Question {0} {1}", question.id, finding));
            ++findings;
        };
        // A set drops repeats, so "A", "A", "B", "C" leaves 3 entries and counts as equal answers.
        // The empty text is tested first, because two empty answers would shrink the set as well.
        const std::set<std::string> answers{question.a1, question.a2, question.a3, question.a4};
        if (question.e <= 0)
            report("belongs to no event");
        if (Strings::length(question.q) <= 10)
            report("has too short a text");
        if (answers.contains(""))
            report("has fewer than four answers");
        else if (answers.size() < 4)
            report("has equal answers");
    }
    if (findings > 0)
        Log::E(Strings::format("EventsManager: {0} findings in the event questions", findings));
    else
        Log::D("EventsManager: All event questions passed");
}

} // namespace

void EventsManager::awake() {
    // The newest instance takes over from an earlier one.
    Instance = this;
    listen(GameEvent::GAME_LEFT, &EventsManager::onGameLeft);
    setFillOffset(fillOffset);
}

void EventsManager::Initialize() {
    if (isInitialized) {
        // Comes before the check below, which reads the questions for language_name and would
        // otherwise test the old language.
        CheckAndReloadQuestionsIfLanguageChanged();
        view.EventsDialogButton.setActive(isPlayableInLanguage());
        return;
    }

    // Hidden up front, so that each early return below leaves the button and its marker off. Those
    // returns also leave isInitialized false, and the next call starts again.
    view.EventButtonActiveValue.setActive(false);
    view.EventsDialogButton.setActive(false);
    if (!FireBaseInit::Instance || !FireBaseInit::Instance->EnableGameEvents)
        return;
    LoadEventsFromJson();
    // Must be set before the check: LoadEventsDb builds the file path and matches its cache with
    // it.
    language_name = currentEventsLanguage();
    if (!isPlayableInLanguage())
        return;

    InitializeEvents();
    view.EventsDialogButton.setActive(true);
    CreateEventNotifications();

    // A request to open the dialog that is already waiting takes precedence, and the pending
    // notification is then not consumed here.
    if (!is_need_to_open_events_dialog && DeepLinkHandler::Instance)
        HandleEventNotificationLaunch(DeepLinkHandler::Instance->ConsumePendingEventNotification(), true);
    if (is_need_to_open_events_dialog)
        serveOpenRequest(false);
    UpdateEventButtonActiveValue();
    isInitialized = true;
}

void EventsManager::LoadEventsFromJson() {
    const std::optional<std::string> text = Files::get().resource(eventsFile);
    if (!text)
        return Log::E("EventsManager: events.json not found at: " + eventsFile);
    try {
        const EventDataWrapper wrapper{JsonHelper::FromJson<GameEventData>(*text, "events")};
        if (!wrapper.events)
            return Log::E("EventsManager: Failed to parse events.json");
        // Reached only after the file has parsed, so a missing or unreadable file leaves the
        // earlier events in place. Clearing destroys the events, and pointers handed out before,
        // such as a card's, no longer hold.
        loadedEvents.clear();
        AllEvents.clear();
        for (const GameEventData& eventData : *wrapper.events)
            AllEvents.push_back(loadedEvents.emplace_back(CreateEventFromData(eventData)).get());
        Log::D(Strings::format("EventsManager: Loaded {0} events from JSON", loadedEvents.size()));
    } catch (const std::exception& error) {
        Log::E(std::string("EventsManager: Error loading events from JSON: ") + error.what());
    }
}

std::unique_ptr<Event> EventsManager::CreateEventFromData(const GameEventData& eventData) const {
    Event::Translations names;
    for (const auto& [key, value] : eventData.translations)
        if (!key.empty() && !value.empty())
            names[key] = value;

    auto event = std::make_unique<Event>();
    event->Initialize(eventData.id, LoadEventSprite(eventData.id), TimestampToSerializableDate(eventData.timestamp),
                      std::move(names));
    // Follows Initialize because the storage keys contain the event id.
    event->LoadEventDataFromPrefs();
    return event;
}

Sprite EventsManager::spriteAt(std::int64_t index) const {
    // An index outside the list gives an empty sprite instead of reading past the end.
    return index >= 0 && index < std::ssize(view.AllEventsSprites) ? view.AllEventsSprites[index] : Sprite();
}

Sprite EventsManager::LoadEventSprite(int id) const {
    // Ids count from 1, so event 3 uses sprite 2. Widening first keeps the subtraction from
    // overflowing for the smallest int.
    const std::int64_t index = std::int64_t{id} - 1;
    Sprite icon = spriteAt(index);
    if (view.AllEventsSprites.empty())
        Log::W("EventsManager: AllEventsSprites is null or empty");
    else if (!icon)
        Log::W(Strings::format("EventsManager: Sprite not found for eventId {0} (index {1})", id, index));
    return icon;
}

SerializableDate EventsManager::TimestampToSerializableDate(std::int64_t timestamp) {
    return SerializableDate::FromDateTime(DateTime::fromUnixSeconds(timestamp));
}

std::vector<Event*> EventsManager::eventsThatAre(EventStatus status) const {
    // Filters a copy; AllEvents keeps its content and order.
    std::vector<Event*> events = AllEvents;
    std::erase_if(events, [&](const Event* event) { return event->GetEventStatus() != status; });
    return events;
}

bool EventsManager::isPlayableInLanguage() {
    // More than a test: success leaves the question file in the cache, and failure goes through
    // EventsLoadError.
    if (ValidateEventsTranslations())
        return LoadEventsDb() != nullptr;
    Log::W("EventsManager: Some events don't have translations for current language. Skipping events initialization.");
    EventsLoadError();
    return false;
}

bool EventsManager::ValidateEventsTranslations() const {
    if (loadedEvents.empty()) {
        Log::W("EventsManager: No events loaded to validate translations");
        return false;
    }
    const std::string language = currentEventsLanguage();
    // One event without a name in the language is enough to turn all of them off.
    for (const auto& event : loadedEvents) {
        if (event->translations.empty()) {
            Log::W(Strings::format("EventsManager: Event ID {0} doesn't have any translations", event->EventId()));
            return false;
        }
        if (!event->translations.contains(language)) {
            Log::D(Strings::format("EventsManager: Event ID {0} doesn't have translation for language '{1}'",
                                   event->EventId(), language));
            return false;
        }
    }
    Log::D(Strings::format("EventsManager: All {0} events have translations for language '{1}'", loadedEvents.size(),
                           language));
    return true;
}

const EventsManager::Questions* EventsManager::LoadEventsDb() {
    // The result points into the cache and is good only until the cache is next replaced or
    // cleared.
    if (!cachedAllQuestions.empty() && cachedQuestionsLanguage == language_name)
        return &cachedAllQuestions;

    Questions questions = readQuestions(events_db_patch + language_name);
    // Returns before the caches are touched, so a failed read does not overwrite them.
    if (questions.empty()) {
        EventsLoadError();
        return nullptr;
    }
    if (Parser::Instance && Parser::Instance->isDebug)
        diagnose(questions);
    cachedAllQuestions = std::move(questions);
    cachedQuestionsLanguage = language_name;
    // The subsets were filtered from the previous list and would otherwise mix languages.
    questionsByEventId.clear();
    return &cachedAllQuestions;
}

void EventsManager::LoadQuestionsForEvent(Event& event) {
    const Questions* all = LoadEventsDb();
    if (!all)
        return Log::W("EventsManager: No questions loaded from database");

    const int id = event.EventId();
    // The whole list is scanned once for each event id. An empty result is remembered too, so a
    // repeated call warns without scanning again.
    const auto [entry, isNew] = questionsByEventId.try_emplace(id);
    Questions& questions = entry->second;
    if (isNew)
        std::ranges::copy_if(*all, std::back_inserter(questions), [&](const auto& one) { return one.e == id; });

    if (questions.empty()) {
        Log::W(Strings::format("EventsManager: No questions found for event ID {0}", id));
        return EventsLoadError();
    }
    // Passed by value, so the event holds its own copy and clearing the cache later does not
    // affect it.
    event.SetEventQuestions(questions);
    Log::D(Strings::format("EventsManager: Loaded {0} questions for event {1}", questions.size(), id));
}

void EventsManager::CheckAndReloadQuestionsIfLanguageChanged() {
    if (!LanguageManager::Instance || currentEventsLanguage() == language_name)
        return;
    // Updated before the reload, since LoadEventsDb reads this field and not the language manager.
    language_name = currentEventsLanguage();
    cachedAllQuestions.clear();
    cachedQuestionsLanguage.clear();
    questionsByEventId.clear();
    ReloadAllQuestionsForLanguage();
}

void EventsManager::ReloadAllQuestionsForLanguage() {
    if (AllEvents.empty())
        return;
    Log::D("EventsManager: Reloading questions for language: " + currentEventsLanguage());
    for (Event* event : AllEvents)
        if (event->GetEventStatus() != EventStatus::Upcoming)
            LoadQuestionsForEvent(*event);
}

std::array<bool, 3> EventsManager::starsOf(const Event& event) const {
    // The share is taken of all slots, not of those answered: 15 right and 5 wrong out of 30 give
    // 0.5, not 0.75. Each threshold is tested on its own, and reaching it exactly earns the star.
    const float ratio = event.shareOf(event.GetCorrectAnswers());
    return {ratio >= GetStar1Percentage(), ratio >= GetStar2Percentage(), ratio >= GetStar3Percentage()};
}
