/*
 * Builds the events dialog and keeps it and the main menu's button in step with the events' state.
 * InitializeEvents makes a card for each event on offer, and RefreshEvents later re-reads the
 * events and moves the cards between the live, upcoming and completed sections. A launch string
 * from a link or a notice is first only noted in member fields; a routine then waits for the menu,
 * opens the dialog and highlights the noted event's card. Layout and scrolling work runs in
 * routines that wait for the end of the frame, after the cards have been changed.
 */
#include "progression/EventsManager.h"

#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/UIAnimation.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "platform/Calendar.h"
#include "platform/Strings.h"
#include "shell/MainMenuManager.h"

#include <algorithm>

namespace {

constexpr float sectionSeconds = 0.15f;
constexpr int halloweenIcon = 6;
constexpr int christmasIcon = 12;

// Both ends count, so the span runs from 17 October to 7 November.
bool isAroundHalloween(DateTime today) {
    const DateTime halloween(today.year(), 10, 31);
    return today >= halloween.addDays(-14) && today <= halloween.addDays(7);
}

// The longer prefix must be tried first: "event_notification_12" also starts with "event_", and
// cutting only that would leave "notification_12" instead of "12". Data with neither prefix gives
// no id.
std::optional<int> eventIdIn(const std::string& launchData) {
    for (const char* prefix : {"event_notification_", "event_"})
        if (launchData.starts_with(prefix))
            return Strings::parseInt(Strings::replace(launchData, prefix, ""));
    return std::nullopt;
}

// The status value is used as the index, so the names must stay in the order of the EventStatus
// values, and a new status needs an entry here.
const char* nameOf(EventStatus status) {
    constexpr const char* names[] = {"Upcoming", "Active", "Completed"};
    return names[static_cast<int>(status)];
}

} // namespace

void EventsManager::InitializeEvents() {
    std::vector<Event*> later = eventsThatAre(EventStatus::Upcoming);
    std::ranges::stable_sort(later, {}, &Event::GetStartDate);
    // What is left in `later` are the upcoming events that get no card. With five upcoming events
    // the three nearest are erased from the list and the last two stay in it; with two, the min
    // stops the erase at the end and nothing is held back.
    later.erase(later.begin(), later.begin() + std::min(std::ssize(later), MaxUpcomingEventsToShow));

    // A copy, since an event without questions leaves AllEvents on the way.
    for (Event* event : std::vector(AllEvents))
        if (std::ranges::find(later, event) == later.end())
            CreateEventView(*event);

    LanguageManager::Instance->ApplyTextDirectionAfterDynamicUiBuilt();
    HideEmptyContainers();
    startRoutine(ForceRebuildEventsViewLayout());
}

// An event that has started needs questions to be playable, so without them it gets no card and
// leaves AllEvents. An upcoming event gets its card without that check; RefreshEvents loads its
// questions once it has started.
void EventsManager::CreateEventView(Event& event) {
    const std::string id = std::to_string(event.EventId());
    if (event.GetEventStatus() != EventStatus::Upcoming) {
        LoadQuestionsForEvent(event);
        if (event.eventQuestions.empty()) {
            Log::W("EventsManager: questions not found for event: " + id);
            std::erase(AllEvents, &event);
            return;
        }
    }

    // A name cannot be given twice, even when the file repeats an id.
    const std::string name = cardOf(event.EventId()) ? "" : "events.event." + id;
    // The copy is created directly in the section that fits the event's status, and wireCard has
    // to give it its components before Initialize can use them.
    EventView& card = view.wireCard(view.eventViewTemplate.instantiate(GetContainerForEvent(event), name));
    card.Initialize(event, [this](Event* clicked) { OnEventClicked(clicked); });
    activeEventViews.push_back(&card);
}

// Ids can repeat, and then the card that was created first is found. Null means that the event has
// no card.
EventView* EventsManager::cardOf(int eventId) const {
    const auto found = std::ranges::find(activeEventViews, eventId,
                                         [](const EventView* card) { return card->GetEventData()->EventId(); });
    return found != activeEventViews.end() ? *found : nullptr;
}

const Node& EventsManager::GetContainerForEvent(const Event& event) const {
    const EventStatus status = event.GetEventStatus();
    if (status == EventStatus::Completed)
        return view.CompletedEventsContainer;
    return status == EventStatus::Active ? view.LiveEventsContainer : view.UpcomingEventsContainer;
}

// A section is judged by the cards it holds, not by whether it is folded, so a folded section with
// cards keeps its heading and can be unfolded again.
void EventsManager::HideEmptyContainers() const {
    view.LiveEventsView.setActive(!view.LiveEventsContainer.children().empty());
    view.UpcomingEventsView.setActive(!view.UpcomingEventsContainer.children().empty());
    view.CompletedEventsView.setActive(!view.CompletedEventsContainer.children().empty());
}

void EventsManager::RefreshEvents() {
    if (AllEvents.empty())
        return;
    for (const EventView* card : activeEventViews) {
        Event& event = *card->GetEventData();
        event.LoadEventDataFromPrefs();
        // An event that was upcoming when its card was made may have started since, and its
        // questions were not loaded then.
        if (event.GetEventStatus() != EventStatus::Upcoming && event.eventQuestions.empty())
            LoadQuestionsForEvent(event);
        card->UpdateEventView();
        // The status can change while the app runs. This also returns a card that
        // HighlightTargetEvent had put among the live ones to the section of its own status.
        if (const Node& container = GetContainerForEvent(event); card->node().parent() != container)
            card->node().setParent(container);
    }
    HideEmptyContainers();
    startRoutine(ForceRebuildEventsViewLayout());
    cancelRemindersOfCompletedEvents();
    // This also moves the button on to the next running event's icon, as every call does.
    UpdateEventButtonActiveValue();
}

void EventsManager::OpenEventsDialog() {
    if (AllEvents.empty())
        return;
    view.EventsDialog.setActive(true);
    // The cards are brought up to date before the dialog is shown, so it appears with current
    // progress and sections.
    RefreshEvents();
    view.EventsDialog.component<UIDialogAnimator>()->Show();
    startRoutine(ScrollToTop());
}

void EventsManager::CloseEventsDialog() const {
    view.EventsDialog.component<UIDialogAnimator>()->Hide();
}

Routine EventsManager::ForceRebuildEventsViewLayout() const {
    co_await EndOfFrame();
    view.EventsContent.rebuildLayout();
}

Routine EventsManager::ScrollToTop() const {
    co_await EndOfFrame();
    view.scroller.scrollToTop();
}

// The target is taken by value because the routine goes on after the caller has returned. A
// reference to the temporary node that HighlightTargetEvent passes would dangle by the time the
// wait is over.
Routine EventsManager::scrollTo(Node target) const {
    co_await EndOfFrame();
    view.scroller.reveal(target);
}

void EventsManager::toggleSection(const Node& container, const Image& icon) const {
    const bool collapse = container.activeSelf();
    icon.setSprite(collapse ? view.plus_icon : view.minus_icon);
    // A section tapped again while it is still unfolding would otherwise have two tweens pulling
    // its scale in opposite directions.
    Tweens::kill(container);
    if (collapse)
        ScaleDownAnimation(container);
    else
        ScaleUpAnimation(container);
}

void EventsManager::ScaleDownAnimation(const Node& rect) {
    // The section is switched off only when the shrinking has ended, since it would vanish at once
    // otherwise. The lambda keeps its own copy of the node, as it runs after this function has
    // returned.
    Tweens::scale(rect, 0, sectionSeconds).ease(Ease::OutQuart).onComplete([rect] { rect.setActive(false); });
}

void EventsManager::ScaleUpAnimation(const Node& rect) {
    rect.setActive(true);
    Tweens::scale(rect, 1, sectionSeconds).ease(Ease::OutQuart);
}

void EventsManager::HighlightTargetEvent(int eventId) {
    if (eventId < 0)
        return;
    const EventView* target = cardOf(eventId);
    if (!target)
        return Log::W(Strings::format("EventsManager: Target event {0} not found in active views", eventId));

    const Node& card = target->node();
    const EventStatus status = target->GetEventData()->GetEventStatus();
    // Any started event, a completed one included, is shown at the end of the live section. This
    // lasts until the next RefreshEvents, which sorts the cards by status again.
    if (status != EventStatus::Upcoming) {
        card.setParent(view.LiveEventsContainer);
        card.setAsLastSibling();
        // The Live section may have been empty, and so hidden, until now.
        HideEmptyContainers();
    }
    // A card in a folded section cannot be seen, so the section is unfolded first. The toggle can
    // only unfold here, because the container is known to be inactive.
    if (!card.parent().activeSelf())
        status == EventStatus::Upcoming ? HideShowUpcomingEvents() : HideShowLiveEvents();
    card.component<UIAnimation>()->setEnabled(true);
    card.setLook("highlighted", true);
    startRoutine(scrollTo(card.child("reach")));
    Log::D(Strings::format("EventsManager: Highlighted event {0} from notification (status: {1})", eventId,
                           nameOf(status)));
}

void EventsManager::HandleEventNotificationLaunch(const std::string& intentData, bool fromDeepLink) {
    // Launch data that names no event leaves an earlier request as it was; data that names one
    // replaces it.
    if (const std::optional<int> id = eventIdIn(intentData)) {
        notificationTargetEventId = *id;
        isOpenedFromDeepLink = fromDeepLink;
        is_need_to_open_events_dialog = true;
    }
}

void EventsManager::OpenEventsDialogFromDeepLink() {
    // The flag stays set until the dialog has been opened, so a call during the wait starts the
    // wait anew and does not lose the request.
    if (is_need_to_open_events_dialog)
        serveOpenRequest(true);
}

const char* EventsManager::openRequestEventName() const {
    return isOpenedFromDeepLink ? "events_deeplink_opened" : "events_notification_opened";
}

void EventsManager::serveOpenRequest(bool namingTheEvent) {
    // Stopping the previous routine leaves a single one waiting, so one request cannot open and
    // log the dialog twice.
    openRequest.stop();
    openRequest = startRoutine(openWhenTheMenuIsInFront(namingTheEvent));
}

Routine EventsManager::openWhenTheMenuIsInFront(bool namingTheEvent) {
    // An open events dialog takes the request itself.
    while (!view.EventsDialogButton.activeInHierarchy() || !(IsEventsDialogActive() || MainMenuManager::IsInFront()))
        co_await NextFrame();
    // The target id and the origin are read when the wait ends, so the latest request counts.
    // Logging comes before the resets below, which would wipe both values.
    if (FireBaseInit::Instance && namingTheEvent)
        FireBaseInit::Instance->LogEvent(openRequestEventName(), "event_id", std::to_string(notificationTargetEventId));
    else if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent(openRequestEventName());
    OpenEventsDialog();
    // Highlighting must follow OpenEventsDialog, whose refresh would move the card back to its own
    // section. The exchange clears the id, so a later opening does not highlight it again; with -1
    // nothing is highlighted.
    HighlightTargetEvent(std::exchange(notificationTargetEventId, -1));
    isOpenedFromDeepLink = false;
    is_need_to_open_events_dialog = false;
}

void EventsManager::UpdateEventButtonActiveValue() {
    std::vector<const Event*> active;
    for (const auto& event : loadedEvents)
        if (event->GetEventStatus() == EventStatus::Active)
            active.push_back(event.get());
    // Latest start first, so the rotation begins with the newest running event.
    std::ranges::stable_sort(active, std::greater(), &Event::GetStartDate);

    view.EventButtonActiveValue.setActive(!active.empty());
    view.EventButtonActiveValueBackground.setActive(!active.empty());
    view.EventButtonActiveValueText.setText(std::to_string(active.size()));

    const std::size_t turn = bottom_panel_event_images_changed_count++;
    // With three running events, turns 0, 1, 2, 3 show entries 0, 1, 2, 0. The empty case is split
    // off first because the remainder by zero is undefined.
    const Sprite icon = active.empty() ? Sprite() : active[turn % active.size()]->EventIconSprite();
    view.EventButtonImage.setSprite(ShowHollyDayIcon(icon ? icon : view.EventButtonImageDefault));
}

Sprite EventsManager::ShowHollyDayIcon(Sprite sprite) const {
    if (const Sprite icon = spriteAt(halloweenIcon); icon && isAroundHalloween(Calendar::get().today())) {
        Log::D("EventsManager: Halloween override: showing Halloween icon");
        sprite = icon;
    }
    // Checked after Halloween, so the Christmas icon wins if both apply. A holiday without a
    // picture in the list leaves the icon unchanged.
    if (const Sprite icon = spriteAt(christmasIcon); icon && SettingsManager::Instance->IsChristmass()) {
        Log::D("EventsManager: Christmas override: showing Christmas icon");
        sprite = icon;
    }
    return sprite;
}
