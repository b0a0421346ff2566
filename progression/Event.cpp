/*
 * Derives an event's status, progress and score from one array of answer slots, and saves that
 * array and the lifeline flags under keys that contain the event id. Initialize must therefore set
 * the id before anything is loaded or saved. No running totals are kept: each figure is counted
 * afresh from the slots, so it cannot drift from what is stored.
 */
#include "progression/Event.h"

#include "foundation/LanguageManager.h"
#include "foundation/StoredIntArray.h"
#include "platform/Calendar.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

std::string answersKey(int eventId) {
    return "event_questions_anwers_status_" + std::to_string(eventId);
}

std::string hintsKey(int eventId) {
    return "event_used_hints_" + std::to_string(eventId);
}

bool hasFlag(HINT_TYPE hint_type) {
    // The enum value doubles as the index into UsedHints, so values from 3 up have no flag.
    return static_cast<int>(hint_type) < Event::hintCount;
}

} // namespace

void Event::Initialize(int id, Sprite icon, SerializableDate startDate, Translations names) {
    eventId = id;
    eventIconSprite = std::move(icon);
    eventStartDate = startDate;
    translations = std::move(names);
}

std::string Event::GetEventName() const {
    if (const LanguageManager* languages = LanguageManager::Instance) {
        // A name missing in the current language falls back to the English one, and then to a text
        // such as "Event 7".
        const auto name = translations.find(languages->GetCurrentLanguage().language_localization_file_name);
        if (name != translations.end())
            return languages->FixArabianIfNeed(name->second);
    }
    const auto english = translations.find("English");
    return english != translations.end() ? english->second : "Event " + std::to_string(eventId);
}

EventStatus Event::GetEventStatus() const {
    // Tested before the date, so an event with no free slot is Completed even ahead of its start.
    if (IsEventCompleted())
        return EventStatus::Completed;
    return Calendar::get().now() >= GetStartDate() ? EventStatus::Active : EventStatus::Upcoming;
}

bool Event::IsEventCompleted() const {
    IsCompleted = slotsHolding(unanswered) == 0;
    return IsCompleted;
}

TimeSpan Event::GetTimeUntilStart() const {
    // Once the start has passed the difference is negative, and zero is returned instead.
    return std::max(GetStartDate() - Calendar::get().now(), TimeSpan{});
}

int Event::slotsHolding(int answer) const {
    return static_cast<int>(std::ranges::count(eventQuestionsAnwersStatus, answer));
}

float Event::shareOf(int slots) const {
    return GetMaxProgress() > 0 ? static_cast<float>(slots) / static_cast<float>(GetMaxProgress()) : 0;
}

std::string Event::outOfAll(int slots) const {
    return Strings::format("{0}/{1}", slots, GetMaxProgress());
}

void Event::recordAnswer(int answer) {
    // Answers fill the slots in order, whichever question they belong to. With no slot free the
    // answer is dropped and the array is saved unchanged.
    const auto freeSlot = std::ranges::find(eventQuestionsAnwersStatus, unanswered);
    if (freeSlot != eventQuestionsAnwersStatus.end())
        *freeSlot = answer;
    SaveEventQuestionsAnwersStatusToPrefs();
}

void Event::SetEventQuestionsAnwersStatus(int index, int status) {
    // An index outside the array throws std::out_of_range, before anything is saved.
    eventQuestionsAnwersStatus.at(index) = status;
    SaveEventQuestionsAnwersStatusToPrefs();
}

void Event::SetUsedHints(HINT_TYPE hint_type) {
    if (!hasFlag(hint_type))
        return;
    UsedHints[static_cast<int>(hint_type)] = 1;
    SaveUsedHints();
}

bool Event::IsHintUsed(HINT_TYPE hint_type) const {
    return hasFlag(hint_type) && UsedHints[static_cast<int>(hint_type)] == 1;
}

void Event::SaveEventQuestionsAnwersStatusToPrefs() const {
    StoredIntArray::SetIntArray(answersKey(eventId), eventQuestionsAnwersStatus);
}

void Event::SaveUsedHints() const {
    StoredIntArray::SetIntArray(hintsKey(eventId), UsedHints);
}

void Event::LoadEventDataFromPrefs() {
    eventQuestionsAnwersStatus = StoredIntArray::GetIntArray(answersKey(eventId), unanswered, slotCount);
    UsedHints = StoredIntArray::GetIntArray(hintsKey(eventId), 0, hintCount);
    // A shorter stored array is padded with zeros, so that every hint with a flag has a valid
    // index.
    if (UsedHints.size() < hintCount)
        UsedHints.resize(hintCount);
}

void Event::ResetEventData() {
    // IsCompleted keeps its old value until the next call of IsEventCompleted or GetEventStatus.
    eventQuestionsAnwersStatus.assign(slotCount, unanswered);
    UsedHints.assign(hintCount, 0);
    SaveEventQuestionsAnwersStatusToPrefs();
    SaveUsedHints();
}
