#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"
#include "progression/Event.h"
#include "progression/EventView.h"
#include "progression/GameEventData.h"

#include <array>

/// The quiz events: their files (EventsManager.cpp), the menu button and the dialog (EventsManagerDialog.cpp), the
/// event game (EventsManagerGame.cpp) and the notices (EventsManagerNotifications.cpp).
class EventsManager : public Manager<EventsManager> {
public:
    struct View {
        /// Entry `id - 1` is the icon of event `id`.
        std::vector<Sprite> AllEventsSprites;

        // The main menu's button. The dialog opens on the player's behalf only while this is on screen and the menu is
        // in front: over the duel menu or a game it would start an event game beside them, and over a dialog or the
        // property shop it would hide what the player is doing.
        Node EventsDialogButton;
        Node EventButtonActiveValue;
        Text EventButtonActiveValueText;
        Node EventButtonActiveValueBackground;
        Image EventButtonImage;
        Sprite EventButtonImageDefault;

        // The dialog
        Node EventsDialog;
        ScrollView scroller;
        Node EventsContent;
        Template eventViewTemplate;
        /// Gives a new copy of the template its components.
        std::function<EventView&(const Node& card)> wireCard;
        Node LiveEventsView, UpcomingEventsView, CompletedEventsView;
        Node LiveEventsContainer, UpcomingEventsContainer, CompletedEventsContainer;
        Image HideLiveEventsButtonImage, HideUpcomingEventsButtonImage, HideCompletedEventsButtonImage;
        Sprite plus_icon, minus_icon;

        // The game screen
        Node EventGameTopView;
        Image EventGameTopImage;
        Text EventGameTopText;
        Node InGameProggressView;
        Image fillTransform;
        Text InGameProggressText, InGameCorectText, InGameWrongText;
        Color corect_progress_color, wrong_progress_color;
        Node EventGameExitDialog;
        Node EventGameEndGameDialog;
        Text EventGameEndNameText;
        Image EventGameEndIconImage;
        Text EventGameEndGameCorrectAnsersText;
        Node star_1, star_2, star_3;

        /// The share of correct answers that lights each star.
        float star1Percentage = 0.3f;
        float star2Percentage = 0.6f;
        float star3Percentage = 0.8f;
    };

    static constexpr std::ptrdiff_t MaxUpcomingEventsToShow = 3;

    explicit EventsManager(View view) : view(std::move(view)) {}

    /// For every load of the main menu. Until it has succeeded once, the feature is off.
    void Initialize();
    bool IsEventsInitialized() const { return isInitialized; }
    bool IsEventsLoaded() const { return !loadedEvents.empty(); }
    bool IsHasActiveEvents() const { return !eventsThatAre(EventStatus::Active).empty(); }
    void ReloadAllQuestionsForLanguage();

    // The menu button and the dialog
    /// Counts the running events on the badge. Each call shows the next one's icon.
    void UpdateEventButtonActiveValue();
    void OpenEventsDialog();
    void CloseEventsDialog() const;
    bool IsEventsDialogActive() const { return view.EventsDialog.activeInHierarchy(); }
    void RefreshEvents();
    void HideShowLiveEvents() const { toggleSection(view.LiveEventsContainer, view.HideLiveEventsButtonImage); }
    void HideShowUpcomingEvents() const {
        toggleSection(view.UpcomingEventsContainer, view.HideUpcomingEventsButtonImage);
    }
    void HideShowCompletedEvents() const {
        toggleSection(view.CompletedEventsContainer, view.HideCompletedEventsButtonImage);
    }

    /// Notes the event that "event_12" or "event_notification_12" asks for. Nothing opens yet.
    void HandleEventNotificationLaunch(const std::string& intentData, bool fromDeepLink);
    /// Opens the dialog on the event that has been noted, if any, as soon as the menu is in front.
    void OpenEventsDialogFromDeepLink();

    float GetStar1Percentage() const { return view.star1Percentage; }
    float GetStar2Percentage() const { return view.star2Percentage; }
    float GetStar3Percentage() const { return view.star3Percentage; }
    std::array<bool, 3> starsOf(const Event& event) const;

    // The event game
    void OnEventClicked(Event* eventData);
    Event* GetCurrentPlayEvent() const { return current_play_event; }
    /// The current event while the game's mode is Event; otherwise null.
    Event* eventInPlay() const;
    void EventInGameProggressViewActive(bool value) const;
    void CorrectAnswerEvent();
    void WrongAnswerEvent();
    void SetUsedHints(HINT_TYPE hint_type) const;
    bool IsHintUsed(HINT_TYPE hint_type) const;
    void CompleteCurrentPlayEvent();
    void ShowEventGameEndGameDialog() const;
    void CloseEventGameEndGameDialog() const { view.EventGameEndGameDialog.setActive(false); }
    void ShowEventGameExitDialog(bool show_dialog) const;
    void ForceCloseEventGameExitDialog() const { view.EventGameExitDialog.setActive(false); }
    void ExitToEventMenu();

    bool isInitialized = false;
    /// The event of the current or the last event game.
    Event* current_play_event = nullptr;

private:
    using Questions = std::vector<EventQuestion>;

    static constexpr char events_db_patch[] = "db/events/";

    void awake() override;

    // Files
    void LoadEventsFromJson();
    std::unique_ptr<Event> CreateEventFromData(const GameEventData& eventData) const;
    Sprite LoadEventSprite(int id) const;
    /// No picture for an index outside the list.
    Sprite spriteAt(std::int64_t index) const;
    static SerializableDate TimestampToSerializableDate(std::int64_t timestamp);
    bool ValidateEventsTranslations() const;
    /// Whether the current language has every event's name and a question file. If not, the button is hidden.
    bool isPlayableInLanguage();
    const Questions* LoadEventsDb();
    void LoadQuestionsForEvent(Event& event);
    void CheckAndReloadQuestionsIfLanguageChanged();
    void EventsLoadError() const { view.EventsDialogButton.setActive(false); }
    /// Those of AllEvents, in file order.
    std::vector<Event*> eventsThatAre(EventStatus status) const;

    // The dialog
    void InitializeEvents();
    void CreateEventView(Event& event);
    EventView* cardOf(int eventId) const;
    const Node& GetContainerForEvent(const Event& event) const;
    void HideEmptyContainers() const;
    void toggleSection(const Node& container, const Image& icon) const;
    static void ScaleDownAnimation(const Node& rect);
    static void ScaleUpAnimation(const Node& rect);
    Routine ForceRebuildEventsViewLayout() const;
    Routine ScrollToTop() const;
    Routine scrollTo(Node target) const;
    void HighlightTargetEvent(int eventId);
    const char* openRequestEventName() const;
    /// The analytics event names the event when the request came while the game ran.
    void serveOpenRequest(bool namingTheEvent);
    Routine openWhenTheMenuIsInFront(bool namingTheEvent);
    Sprite ShowHollyDayIcon(Sprite sprite) const;

    // The event game
    void SetCurrentEventProgressToGameUi();
    void showAnswer(const Text& counter, Color barColor);
    void setFillOffset(float offset);
    void onGameLeft();

    // Notices
    /// One for the start of each upcoming event, and reminders of up to three running ones.
    void CreateEventNotifications();
    static void CreateEventStartNotification(const Event& eventData, bool is_qa_test);
    void CreateEventReminderNotification(const Event& eventData, int days_to_reminder);
    void cancelRemindersOfCompletedEvents();

    View view;

    std::vector<std::unique_ptr<Event>> loadedEvents;
    /// What the dialog offers: the loaded events, less those that have started and have no questions.
    std::vector<Event*> AllEvents;
    /// The events file name of the language whose questions are loaded.
    std::string language_name = "English";
    Questions cachedAllQuestions;
    std::string cachedQuestionsLanguage;
    std::map<int, Questions> questionsByEventId;

    std::vector<EventView*> activeEventViews;
    std::size_t bottom_panel_event_images_changed_count = 0;
    bool is_need_to_open_events_dialog = false;
    int notificationTargetEventId = -1;
    bool isOpenedFromDeepLink = false;
    RoutineHandle openRequest;
    bool isReturningToEvents = false;

    /// By launch data, for this run only.
    std::map<std::string, int> created_reminder_notifications_ids;

    /// The bar's track is this long, and its fill ends `fillOffset` (0 or less) from the track's end.
    static constexpr float barLength = 660;
    float fillOffset = -barLength;
    Tween fillMove;
    Tween fillTint;
};
