/*
 * Connects the events feature to the scene: the menu button with its badge, the dialog listing
 * live, upcoming and completed events, the strip shown during an event game, and the leave and end
 * dialogs. One EventsManager receives all these parts in a single View, along with a callback that
 * equips a card node with its own EventView. The button handlers added at the end play a click
 * sound and then call that manager. Star animations are prepared before the manager is added.
 */
#include "app/wiring/Wiring.h"

#include "foundation/AudioManager.h"
#include "foundation/ui/UIAnimation.h"
#include "progression/EventsManager.h"

namespace {

/// By event id, from 1.
std::vector<Sprite> eventIcons() {
    std::vector<Sprite> icons;
    // The position in this list is the mapping: index 0 is event 1, so "halloween" at index 6
    // belongs to event 7 and "christmas" at index 12 to event 13. A new name belongs at the end,
    // since inserting one earlier would shift the icon of every later event.
    for (const std::string name : {"world_tour", "oceans", "inventions", "ancient_worlds", "space", "wildlife",
                                   "halloween", "music", "kitchen", "summer_sports", "spring", "cinema", "christmas"})
        icons.push_back(Sprite::named("events/" + name));
    return icons;
}

// Handed to EventsManager as a plain callback next to the card prototype. It receives nothing but
// the card, so it finds every part as a child of that node and takes the one shared colour from
// Scene::get().
EventView& wireCard(const Node& card) {
    const auto image = [&](const char* name) { return card.child<Image>(name); };
    // The heartbeat is attached but disabled straight away, so a card stays still until something
    // enables the component. A scale factor of 1.025 means a swell of 2.5 percent.
    const UIAnimation::View highlight{.animationType = UIAnimation::AnimationType::Heartbeat,
                                      .heartbeatSettings = {.scaleFactor = 1.025f}};
    card.add<UIAnimation>(highlight).setEnabled(false);

    // The view carries both looks of every changing part, so the card can switch sprites without
    // looking them up again: five progress segments are empty or full, three stars are empty or
    // earned, and the background has a live, a completed and an upcoming version. The order of the
    // images in each array follows the numbers in their node names.
    const EventView::View view{
        .eventBackgroundImage = image("background"),
        .eventImage = image("icon"),
        .eventName = card.child<Text>("name"),
        .progressBarView = card.child("progress"),
        .progressImages = {image("progress.0"), image("progress.1"), image("progress.2"), image("progress.3"),
                           image("progress.4")},
        .eventProgress = card.child<Text>("progress.text"),
        .StarsView = card.child("stars"),
        .starsImages = {image("stars.0"), image("stars.1"), image("stars.2")},
        .EventUpcomingTimeObject = card.child("countdown"),
        .EventUpcomingTimeText = card.child<Text>("countdown.text"),
        .eventButton = card.child<Button>("play"),
        .eventButtonText = card.child<Text>("play.label"),
        .eventProgressSprite = Sprite::named("event_cards/segment_empty"),
        .eventProgressCompletedSprite = Sprite::named("event_cards/segment_full"),
        .eventStarSprite = Sprite::named("items/star_empty"),
        .eventStarCompletedSprite = Sprite::named("items/star"),
        .eventLiveBG = Sprite::named("event_cards/live"),
        .eventCompletedBG = Sprite::named("event_cards/completed"),
        .eventUpcomingBG = Sprite::named("event_cards/upcoming"),
        .eventUpcomingTimeColor = Scene::get().color("goldLight"),
    };
    return card.add<EventView>(view);
}

// Only gathers handles and sprites, and changes nothing in the scene. The parts fall into three
// groups: the menu button, the dialog with its three collapsible sections, and what is shown
// during and after an event game. The card is passed as a prototype together with the function
// that wires it, so the manager can equip cards without knowing their node names.
EventsManager::View eventsView(Scene& scene) {
    return {
        .AllEventsSprites = eventIcons(),

        .EventsDialogButton = scene.node("menu.events"),
        .EventButtonActiveValue = scene.node("menu.events.badge"),
        .EventButtonActiveValueText = scene.text("menu.events.badge.count"),
        .EventButtonActiveValueBackground = scene.node("menu.events.badge.background"),
        .EventButtonImage = scene.image("menu.events.icon"),
        .EventButtonImageDefault = Sprite::named("modes/event"),

        .EventsDialog = scene.node("events"),
        .scroller = scene.scrollView("events.scroller"),
        .EventsContent = scene.node("events.content"),
        .eventViewTemplate = scene.prototype("events.card"),
        .wireCard = wireCard,
        .LiveEventsView = scene.node("events.live"),
        .UpcomingEventsView = scene.node("events.upcoming"),
        .CompletedEventsView = scene.node("events.completed"),
        .LiveEventsContainer = scene.node("events.live.cards"),
        .UpcomingEventsContainer = scene.node("events.upcoming.cards"),
        .CompletedEventsContainer = scene.node("events.completed.cards"),
        .HideLiveEventsButtonImage = scene.image("events.live.header.icon"),
        .HideUpcomingEventsButtonImage = scene.image("events.upcoming.header.icon"),
        .HideCompletedEventsButtonImage = scene.image("events.completed.header.icon"),
        .plus_icon = Sprite::named("icons/plus"),
        .minus_icon = Sprite::named("icons/minus"),

        .EventGameTopView = scene.node("game.event"),
        .EventGameTopImage = scene.image("game.event.icon"),
        .EventGameTopText = scene.text("game.event.name"),
        .InGameProggressView = scene.node("game.event.bar"),
        .fillTransform = scene.image("game.event.fill"),
        .InGameProggressText = scene.text("game.event.progress"),
        .InGameCorectText = scene.text("game.event.correct"),
        .InGameWrongText = scene.text("game.event.wrong"),
        .corect_progress_color = scene.color("right"),
        .wrong_progress_color = scene.color("wrong"),
        .EventGameExitDialog = scene.node("event_leave"),
        .EventGameEndGameDialog = scene.node("event_end"),
        .EventGameEndNameText = scene.text("event_end.name"),
        .EventGameEndIconImage = scene.image("event_end.crest"),
        .EventGameEndGameCorrectAnsersText = scene.text("event_end.correct"),
        .star_1 = scene.node("event_end.star.0"),
        .star_2 = scene.node("event_end.star.1"),
        .star_3 = scene.node("event_end.star.2"),
    };
}

} // namespace

void Wiring::events(Scene& scene) {
    animateDialog(scene, "events");
    animateDialog(scene, "event_leave");
    for (int star = 0; star < 3; ++star) {
        // The delay grows with the index so that the stars appear one after another: star 0 waits
        // 0.3 seconds, star 1 waits 0.6 and star 2 waits 0.9.
        const UIAnimation::View popIn{.animationType = UIAnimation::AnimationType::ScaleZeroToOne,
                                      .initialDelaySettings = {.initialDelay = 0.3f * static_cast<float>(star + 1)}};
        // Scaling the node to zero keeps the star invisible during its delay; otherwise it would
        // show at full size before popping in.
        scene.add<UIAnimation>("event_end.star." + std::to_string(star), popIn).node().setScale(0);
    }

    auto& events = scene.add<EventsManager>("managers", eventsView(scene));
    // Gives every button below the same click sound, played before the action. The action is moved
    // into the handler because the parameter ends with this call, while the handler must survive
    // until the button is pressed.
    const auto bind = [&](const char* button, std::function<void()> action) {
        scene.button(button).onClick([action = std::move(action)] {
            AudioManager::Instance->playClick();
            action();
        });
    };
    bind("menu.events", [&] { events.OpenEventsDialog(); });
    bind("events.close", [&] { events.CloseEventsDialog(); });
    bind("events.live.header", [&] { events.HideShowLiveEvents(); });
    bind("events.upcoming.header", [&] { events.HideShowUpcomingEvents(); });
    bind("events.completed.header", [&] { events.HideShowCompletedEvents(); });
    bind("event_leave.cancel", [&] { events.ShowEventGameExitDialog(false); });
    // Confirming the leave dialog and closing the end dialog take the same way out, so a change to
    // ExitToEventMenu affects both abandoned and finished event games.
    bind("event_leave.confirm", [&] { events.ExitToEventMenu(); });
    bind("event_end.exit", [&] { events.ExitToEventMenu(); });
}
