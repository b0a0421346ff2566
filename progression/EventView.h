/*
 * Declares a card that refers to an event owned elsewhere and redraws itself on request.
 * Initialize comes first; until then UpdateEventView does nothing.
 */
#pragma once

#include "platform/TimeSpan.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <array>

class Event;

/// One event's card in the events dialog: a countdown before it starts, the progress while it runs, stars afterwards.
class EventView : public Component {
public:
    struct View {
        Image eventBackgroundImage;
        Image eventImage;
        Text eventName;
        Node progressBarView;
        // Each segment stands for an equal share of the slots: with 30 slots, 6 answers.
        std::array<Image, 5> progressImages;
        Text eventProgress;
        Node StarsView;
        // In the order of the array that EventsManager::starsOf returns.
        std::array<Image, 3> starsImages;
        Node EventUpcomingTimeObject;
        Text EventUpcomingTimeText;
        Button eventButton;
        Text eventButtonText;
        Sprite eventProgressSprite;
        Sprite eventProgressCompletedSprite;
        Sprite eventStarSprite;
        Sprite eventStarCompletedSprite;
        Sprite eventLiveBG;
        Sprite eventCompletedBG;
        Sprite eventUpcomingBG;
        // Written into the countdown's color tag as hex digits.
        Color eventUpcomingTimeColor;
    };

    explicit EventView(View view) : view(std::move(view)) {}

    // Keeps a pointer to the event, so the event must outlive this card or be replaced by another
    // call.
    void Initialize(Event& eventData, std::function<void(Event*)> buttonClickCallback);
    Event* GetEventData() const { return currentEvent; }

    /// Shows what is stored now. The countdown does not tick by itself.
    void UpdateEventView() const;
    void RefreshView() const { UpdateEventView(); }

    // Uses the localized format when LocalizationManager exists, and English unit letters
    // otherwise.
    static std::string FormatTimeSpan(TimeSpan duration);

private:
    void awake() override;

    void SetupUpcomingEvent() const;
    void SetupActiveEvent() const;
    void SetupCompletedEvent() const;
    void UpdateProgressDisplay() const;
    void UpdateStarsDisplay() const;
    void OnEventButtonClick() const;

    View view;
    Event* currentEvent = nullptr;
    // May be empty; a click then has no effect.
    std::function<void(Event*)> onEventButtonClicked;
};
