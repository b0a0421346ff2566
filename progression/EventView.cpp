/*
 * Draws one event's card from the event's stored state and passes clicks on to a callback.
 * Initialize binds the event and triggers the first drawing; UpdateEventView then reloads the
 * slots, asks for the status once and switches the parts of the card to match. The helpers for
 * each state run only from there and rely on currentEvent being set. LanguageManager must exist by
 * then, and EventsManager too for a completed event.
 */
#include "progression/EventView.h"

#include "foundation/LocalizationManager.h"
#include "platform/Strings.h"
#include "progression/EventsManager.h"

#include <cmath>

namespace {

/// "RRGGBBAA"
std::string hexOf(Color color) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Channels must lie between 0 and 1 for the digit lookup to stay in range: 0.5 becomes
        // 128, which gives "80", and 1 becomes 255, "FF".
        const long value = std::lround(channel * 255);
        hex += {digits[value / 16], digits[value % 16]};
    }
    return hex;
}

} // namespace

void EventView::awake() {
    // Wired once; the handler looks up the callback at the click, so a later Initialize can
    // replace it.
    view.eventButton.onClick(guarded([this] { OnEventButtonClick(); }));
}

void EventView::Initialize(Event& eventData, std::function<void(Event*)> buttonClickCallback) {
    currentEvent = &eventData;
    onEventButtonClicked = std::move(buttonClickCallback);
    UpdateEventView();
}

void EventView::OnEventButtonClick() const {
    if (onEventButtonClicked)
        onEventButtonClicked(currentEvent);
}

void EventView::UpdateEventView() const {
    if (!currentEvent)
        return;
    // Loaded first, because the status and the progress below are counted from the slots.
    currentEvent->LoadEventDataFromPrefs();
    view.eventName.setText(currentEvent->GetEventName());
    view.eventImage.setSprite(currentEvent->GetEventImage());

    // Read once, so that the card stays consistent even if the start time passes during the
    // update.
    const EventStatus status = currentEvent->GetEventStatus();
    view.EventUpcomingTimeObject.setActive(status == EventStatus::Upcoming);
    view.progressBarView.setActive(status == EventStatus::Active);
    view.StarsView.setActive(status == EventStatus::Completed);
    view.eventButton.setActive(status != EventStatus::Upcoming);
    if (status == EventStatus::Completed)
        SetupCompletedEvent();
    else if (status == EventStatus::Active)
        SetupActiveEvent();
    else
        SetupUpcomingEvent();
    UpdateProgressDisplay();
}

void EventView::SetupUpcomingEvent() const {
    const LanguageManager& languages = *LanguageManager::Instance;
    view.eventBackgroundImage.setSprite(view.eventUpcomingBG);
    view.EventUpcomingTimeText.setText(
        Strings::format("{0} <color=#{1}>{2}</color>", languages.GetTranslationText("event_start_in", "Start in"),
                        hexOf(view.eventUpcomingTimeColor),
                        languages.FixArabianIfNeed(FormatTimeSpan(currentEvent->GetTimeUntilStart()))));
}

void EventView::SetupActiveEvent() const {
    view.eventBackgroundImage.setSprite(view.eventLiveBG);
    view.eventButtonText.setText(LanguageManager::Instance->GetTranslationText("event_play", "Play"));
}

void EventView::SetupCompletedEvent() const {
    view.eventBackgroundImage.setSprite(view.eventCompletedBG);
    view.eventButtonText.setText(LanguageManager::Instance->GetTranslationText("event_replay", "Re-Play"));
    UpdateStarsDisplay();
}

void EventView::UpdateProgressDisplay() const {
    const int progress = currentEvent->GetProgress();
    // Whole division rounds down: 12 of 30 answers fill 12 * 5 / 30 = 2 segments, and the last one
    // fills only at 30. The minimum of 1 avoids a division by zero when there are no slots.
    int filled = progress * static_cast<int>(view.progressImages.size()) / std::max(currentEvent->GetMaxProgress(), 1);
    for (const Image& segment : view.progressImages)
        segment.setSprite(filled-- > 0 ? view.eventProgressCompletedSprite : view.eventProgressSprite);
    view.eventProgress.setText(currentEvent->outOfAll(progress));
}

void EventView::UpdateStarsDisplay() const {
    const std::array<bool, 3> earned = EventsManager::Instance->starsOf(*currentEvent);
    for (std::size_t star = 0; star < earned.size(); ++star)
        view.starsImages[star].setSprite(earned[star] ? view.eventStarCompletedSprite : view.eventStarSprite);
}

std::string EventView::FormatTimeSpan(TimeSpan duration) {
    const int days = duration.days(), hours = duration.hours(), minutes = duration.minutes();
    if (LocalizationManager::Instance)
        return LocalizationManager::Instance->GetLocalizedTimeFormat(days, hours, minutes);
    // Leading units that are zero are left out, but later ones stay: 1 day and 5 minutes reads "1d
    // 0h 5m", and less than a minute reads "0m".
    if (days > 0)
        return Strings::format("{0}d {1}h {2}m", days, hours, minutes);
    return hours > 0 ? Strings::format("{0}h {1}m", hours, minutes) : Strings::format("{0}m", minutes);
}
