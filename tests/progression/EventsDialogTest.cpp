/*
 * Checks the events dialog, its menu button and the ways into it, by tap, link or notice.
 * QuizEvents puts the event files in place before the Game loads them, and the tests then move the
 * calendar, store answers or change the language. The dialog is closed and opened again to make it
 * sort its cards anew into live, upcoming and completed. Links and notices share one path: they
 * open the dialog when the menu is in front and otherwise wait until it is.
 */
#include "platform/Launch.h"
#include "progression/EventsManager.h"
#include "tests/support/Game.h"
#include "tests/support/QuizEvents.h"
#include "tests/support/ScopedVariable.h"

namespace {

using Ids = std::vector<int>;
using Logged = std::vector<FakeAnalytics::Parameters>;

const std::string past = "2026-01-01";

/// The events whose cards stand in a section, from the top; none while the section is hidden.
Ids cardsIn(const std::string& section) {
    // A hidden section may still hold cards, so its own state is checked first and gives an empty
    // list.
    Ids ids;
    if (Scene::get().node("events." + section).activeSelf())
        for (const Node& card : Scene::get().node("events." + section + ".cards").children())
            ids.push_back(card.component<EventView>()->GetEventData()->EventId());
    return ids;
}

// Closes the dialog first if it is open, because its sections are sorted when it opens; a change
// to the calendar or the store shows only afterwards.
Game& reopen(Game& game) {
    if (game.isShown("events"))
        game.tap("events.close");
    return game.tap("menu.events").wait(1);
}

std::string pictureOf(const std::string& image) {
    // Strips the folder and the extension, so "a/b/plus.png" gives "plus". Without a slash rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string path = Scene::get().image(image).sprite().path();
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

int countPictures(const std::string& prefix, int parts, const std::string& picture) {
    int count = 0;
    for (int part = 0; part < parts; ++part)
        count += pictureOf(prefix + std::to_string(part)) == picture;
    return count;
}

// Watches up to 180 frames and stops at the first one where the card is more than one per cent
// enlarged. The frames really run, so the game has moved on when this returns.
bool pulses(Game& game, int eventId) {
    const Node card = Scene::get().node("events.event." + std::to_string(eventId));
    for (int frame = 0; frame < 180; ++frame, game.frame())
        if (card.scale().x > 1.01f)
            return true;
    return false;
}

void changeLanguage(Game& game, const std::string& language) {
    game.tap("menu.language").wait(1).tap("language.row." + language).wait(1).tap("language.done").wait(1);
}

} // namespace

TEST(EventsDialog, ShowsTheThreeNearestUpcomingEventsAndFollowsTheCalendar) {
    QuizEvents files({"2027-05-01", past, "2026-12-27", "2027-03-01", "2027-02-01", "2027-03-01"});
    Game game({.now = "2026-12-25T21:54:30"});
    reopen(game);
    EXPECT_EQ(cardsIn("live"), Ids{2});
    // The three are picked by date but stand in order of id: 3 in December, 5 in February and 4 in
    // March. Event 6 shares the date of 4 and loses the tie, and event 1 in May comes too late.
    EXPECT_EQ(cardsIn("upcoming"), (Ids{3, 4, 5}));
    EXPECT_FALSE(game.isShown("events.completed"));
    // From 21:54:30 on the 25th to midnight before the 27th is 1d 2h 5m 30s; the spare half minute
    // covers the time spent opening the dialog.
    EXPECT_EQ(game.text("events.event.3.countdown.text"), "Starts in 1d 2h 5m");
    EXPECT_FALSE(game.isShown("events.event.3.play"));

    game.calendar().set({2026, 12, 27});
    reopen(game);
    EXPECT_EQ(cardsIn("live"), (Ids{2, 3}));
    EXPECT_EQ(game.text("menu.events.badge.count"), "2");

    game.calendar().set({2026, 12, 20});
    reopen(game);
    EXPECT_EQ(cardsIn("live"), Ids{2}) << "a clock set back";

    // Days later the badge counts events that have no card until the next start.
    game.calendar().set({2027, 6, 1});
    reopen(game);
    // Cards were made at the start for event 2 and the three nearest, so four can move to the live
    // section while all six events have begun.
    EXPECT_EQ(cardsIn("live").size(), 4u);
    EXPECT_FALSE(game.isShown("events.upcoming"));
    EXPECT_EQ(game.text("menu.events.badge.count"), "6");
    game.tap("events.event.5.play").waitForQuestion();
    EXPECT_EQ(game.text("game.question"), "Question 5.1");
}

TEST(EventsDialog, AnEventStartsAtLocalMidnightOfItsUtcDate) {
    // In Berlin the night before is an hour short, and the moment itself already belongs to the 30th.
    for (const char* zone : {"CET-1CEST,M3.5.0,M10.5.0/3", "PST8PDT,M3.2.0,M11.1.0"}) {
        const ScopedVariable timeZone("TZ", zone);
        // The date is read in UTC as the 29th and then taken as a local date. The moment itself is
        // 01:30 on the 30th in the first zone and 16:30 on the 29th in the second, so starting at
        // that moment would be too late in both.
        QuizEvents files({"2027-03-29 23:30:00"});
        Game game({.now = "2027-03-27T12:00:00"});
        game.calendar().set({2027, 3, 28, 23, 59, 0});
        reopen(game);
        EXPECT_EQ(cardsIn("upcoming"), Ids{1}) << zone;
        EXPECT_FALSE(game.isShown("menu.events.badge"));
        // Sixty seconds take the clock from 23:59 to local midnight of the 29th, the first moment
        // at which the event is live.
        game.calendar().advance(60);
        reopen(game);
        EXPECT_EQ(cardsIn("live"), Ids{1}) << zone;
    }
}

TEST(EventsDialog, CardsShowTheStoredProgressAndStars) {
    QuizEvents files({past});
    Game game;
    // Each of the five segments stands for six answers, right or wrong, and fills only when
    // complete: 5 fill none, 6 fill one and 29 fill four.
    for (const auto& [answered, segments] : {std::pair{5, 0}, {6, 1}, {29, 4}}) {
        QuizEvents::storeAnswers(1, 2, answered - 2);
        reopen(game);
        EXPECT_EQ(game.text("events.event.1.progress.text"), std::to_string(answered) + "/30");
        EXPECT_EQ(countPictures("events.event.1.progress.", 5, "segment_full"), segments) << answered;
    }
    // The stars need 9, 18 and 24 correct answers out of 30, that is 30, 60 and 80 per cent. Each
    // limit is tried together with the number just below it.
    for (const auto& [correct, stars] : {std::pair{8, 0}, {9, 1}, {17, 1}, {18, 2}, {23, 2}, {24, 3}}) {
        QuizEvents::storeAnswers(1, correct, 30 - correct);
        reopen(game);
        EXPECT_EQ(cardsIn("completed"), Ids{1});
        EXPECT_EQ(countPictures("events.event.1.stars.", 3, "star"), stars) << correct;
    }
    EXPECT_EQ(game.text("events.event.1.play.label"), "Play again");
    EXPECT_FALSE(game.isShown("events.live"));
}

TEST(EventsDialog, AHeaderFoldsItsSection) {
    QuizEvents files({past, "2027-05-01"});
    Game game;
    // Two taps in a row still leave the section folded, so the second, coming right after the
    // first, does not undo it.
    reopen(game).tap("events.live.header").tap("events.live.header").wait(0.3);
    EXPECT_FALSE(game.canTap("events.event.1.play"));
    EXPECT_EQ(pictureOf("events.live.header.icon"), "plus");
    EXPECT_TRUE(game.isShown("events.event.2"));

    game.tap("events.live.header").wait(0.3);
    EXPECT_TRUE(game.canTap("events.event.1.play"));
    EXPECT_EQ(pictureOf("events.live.header.icon"), "minus");

    game.tap("events.live.header").wait(0.3).link("corvantiske://event?id=1");
    EXPECT_TRUE(game.wait(1).canTap("events.event.1.play")) << "a link unfolds its event's section";
}

TEST(EventsButton, TakesTurnsAmongTheRunningEventsExceptOnHolidays) {
    QuizEvents files({"2026-02-01", "2026-03-01"});
    Game game({.now = "2026-06-01T10:00:00"});
    // Each opening of the dialog passes the icon on to the next running event; the third round
    // shows that the turn comes back to the first.
    for (const char* icon : {"oceans", "world_tour", "oceans"}) {
        EXPECT_EQ(pictureOf("menu.events.icon"), icon);
        reopen(game);
    }

    // With both events finished no event has a turn left, so the plain icon is expected outside
    // the holidays. The Halloween one is tried at both ends, from 17 October through 7 November.
    QuizEvents::storeAnswers(1, 30, 0);
    QuizEvents::storeAnswers(2, 30, 0);
    for (const auto& [day, icon] : {std::pair{"2026-10-16 23:00:00", "event"},
                                    {"2026-10-17", "halloween"},
                                    {"2026-11-07 23:00:00", "halloween"},
                                    {"2026-11-08", "event"},
                                    {"2026-12-20", "christmas"}}) {
        game.calendar().set(DateTime::parse(day).value());
        reopen(game);
        EXPECT_EQ(pictureOf("menu.events.icon"), icon) << day;
    }
}

TEST(EventLinks, ALinkOrANoticeOpensTheDialogOnItsEventAtAColdStart) {
    for (const bool byLink : {true, false}) {
        QuizEvents files({past, past, past});
        // Sets the link or the notice among the start options, so the game finds it while loading,
        // before there is a menu to open the dialog on.
        Game game({.adjust = [&](Options& options, Surroundings&) {
            if (byLink)
                options.link = "corvantiske://event?id=2";
            else
                options.notification = "event_notification_2";
        }});
        game.waitFor("events.event.2.play");
        // The linked card is moved behind its siblings in the list, which is why 2 comes last
        // rather than between 1 and 3.
        EXPECT_EQ(cardsIn("live"), (Ids{1, 3, 2}));
        EXPECT_TRUE(pulses(game, 2));
        EXPECT_FALSE(pulses(game, 1));
        // The bool serves as the vector's size: true gives one entry with no parameters and false
        // gives none. At a cold start the opening is thus logged without the event_id that a link
        // into a running game carries.
        EXPECT_EQ(game.analytics.named("events_deeplink_opened"), Logged(byLink));
        EXPECT_EQ(game.analytics.named("events_notification_opened"), Logged(!byLink));
    }
}

TEST(EventLinks, ALinkOpensAtOnceOnTheMenuAndWaitsForTheEndOfAGame) {
    QuizEvents files({past, "2027-05-01"});
    Game game;
    game.link("corvantiske://event?id=twelve");
    EXPECT_FALSE(game.wait(1).isShown("events"));

    // The finished event joins a Live section that had nothing to show.
    QuizEvents::storeAnswers(1, 30, 0);
    game.link("corvantiske://event?id=1");
    EXPECT_TRUE(game.wait(1).canTap("events.event.1.play"));
    // A finished event opened by link stands under live for that one opening, and the next plain
    // opening files it under completed.
    EXPECT_EQ(cardsIn("live"), Ids{1});
    // The single entry also shows that the link whose id is not a number was not logged.
    EXPECT_EQ(game.analytics.named("events_deeplink_opened"), (Logged{{{"event_id", "1"}}}));
    reopen(game);
    EXPECT_EQ(cardsIn("completed"), Ids{1});

    game.tap("events.close").wait(1).link("corvantiske://event?id=99");
    // Tapping close proves that the unknown id 99 still opened the dialog. The link to event 2
    // then arrives during a game and is held back until the end screen is left.
    game.tap("events.close").startClassic().link("corvantiske://event?id=2");
    EXPECT_FALSE(game.wait(1).isShown("events"));
    game.walkAway().tap("end.exit").waitFor("events.close");
    EXPECT_TRUE(pulses(game, 2));
}

TEST(EventLinks, ALinkOrANoticeOverTheDuelMenuTheShopOrADialogOpensWhenTheMenuIsBackInFront) {
    QuizEvents files({past});
    const std::pair<const char*, const char*> covers[] = {
        {"menu.duel", "duel_menu.back"}, {"menu.shop", "shop.close"}, {"menu.settings", "settings.close"}};
    for (const bool byLink : {true, false})
        for (const auto& [open, close] : covers) {
            SCOPED_TRACE(std::string(open) + (byLink ? ", a link" : ", a notice"));
            Game game;
            game.tap(open).wait(1);
            // Both branches of the conditional must have the same type, so the game returned by
            // link is cast to void.
            byLink ? (void)game.link("corvantiske://event?id=1") : Launch::get().onNotification("event_1");
            EXPECT_FALSE(game.wait(1).isShown("events"));
            game.tap(close).waitFor("events.event.1.play", 2);
            EXPECT_TRUE(game.canTap("events.close"));
        }
}

TEST(EventLinks, ALinkOrANoticeOnTheOpenDialogIsTakenThereAndItStaysClosedOnceClosed) {
    for (const bool byLink : {true, false}) {
        SCOPED_TRACE(byLink ? "a link" : "a notice");
        QuizEvents files({past, past, past});
        Game game;
        reopen(game);
        byLink ? (void)game.link("corvantiske://event?id=2") : Launch::get().onNotification("event_2");
        game.wait(1);
        EXPECT_EQ(cardsIn("live"), (Ids{1, 3, 2})) << "its card is brought forward";
        EXPECT_EQ(game.analytics.named(byLink ? "events_deeplink_opened" : "events_notification_opened"),
                  (Logged{{{"event_id", "2"}}}));
        // The request is used up by the open dialog; if it stayed pending, closing would bring the
        // menu to the front and open the dialog again.
        EXPECT_FALSE(game.tap("events.close").wait(1).isShown("events"));
    }
}

TEST(EventFiles, AMissingOrDamagedFileSwitchesOffOnlyTheEvents) {
    for (const char* file : {"db/events/events", "db/events/events_en"}) {
        // Besides a hidden file, the contents cover JSON cut off halfway, an object without its
        // keys, and entries of the wrong type. The files must be changed before the Game reads
        // them.
        for (const char* content : {"", "{\"events\": [{\"id\"", "{}", R"({"events": [7], "questions": []})"}) {
            SCOPED_TRACE(std::string(file) + " " + content);
            QuizEvents files({past});
            *content ? files.setResource(file, content) : files.hideResource(file);
            Game game({.adjust = [](Options& options, Surroundings&) { options.link = "corvantiske://event?id=1"; }});
            EXPECT_FALSE(game.isShown("menu.events") || game.isShown("events"));
            EXPECT_TRUE(game.startClassic().canTap(game.correctAnswer()));
        }
    }
    Game game({.remote = {{"enable_game_events", false}}});
    EXPECT_FALSE(game.isShown("menu.events"));
}

TEST(EventFiles, OddEntriesAreTakenAsFarAsTheyGo) {
    QuizEvents files({past});
    files.setResource("db/events/events", R"({"events": [
        {"id": 1, "translations": [{"key": "events_en", "value": "x"}, {"key": "English", "value": "Old"},
                                   {"key": "English", "value": "New"}, {"key": "English", "value": ""}]},
        {"id": 2, "translations": [{"key": "events_en", "value": "Has no questions"}]},
        {"id": 1, "translations": [{"key": "events_en", "value": "Repeats an id"}]},
        {"id": 99, "timestamp": 9000000000000000000, "translations": [{"key": "events_en", "value": "x"}]}]})");
    Game game;
    reopen(game);
    // Event 2 gets no live card, a repeated id gives two cards, and an entry without a timestamp
    // counts as already begun.
    EXPECT_EQ(cardsIn("live"), (Ids{1, 1}));
    EXPECT_EQ(game.text("events.event.1.name"), "New");
    // This event has no English name, so one is made up from its id.
    EXPECT_EQ(game.text("events.event.99.name"), "Event 99");
    EXPECT_EQ(pictureOf("events.event.99.icon"), "");
}

TEST(EventLanguages, ALanguageWithoutEveryNameHasNoEvents) {
    QuizEvents files({past});
    Game game({.stored = {{"language", "German"}}});
    EXPECT_FALSE(game.isShown("menu.events"));
    // The menu button must come and go with the language inside the running game, with no restart
    // in between.
    changeLanguage(game, "English");
    EXPECT_TRUE(game.canTap("menu.events"));
    changeLanguage(game, "French");
    EXPECT_FALSE(game.isShown("menu.events"));
    changeLanguage(game, "English");
    reopen(game);
    EXPECT_EQ(cardsIn("live"), Ids{1});
}

TEST(EventLanguages, ThePackagedEventsFollowAChangeOfLanguage) {
    Game game;
    reopen(game).tap("events.close");
    // The reference is held across both language changes, so the events must be refilled in place;
    // replacing the objects would leave it dangling. The English question is copied, because the
    // text behind the reference changes.
    const Event& event = *Scene::get().node("events.event.1").component<EventView>()->GetEventData();
    const std::string english = event.eventQuestions.at(0).q;

    changeLanguage(game, "Arabic");
    reopen(game);
    EXPECT_NE(event.eventQuestions.at(0).q, english);
    EXPECT_NE(game.text("events.event.1.name"), "World Tour");
    EXPECT_TRUE(Scene::get().text("events.event.1.name").rightToLeft());
    EXPECT_EQ(game.dump().clipped, std::vector<std::string>());

    changeLanguage(game.tap("events.close"), "English");
    EXPECT_EQ(event.eventQuestions.at(0).q, english);
}

TEST(EventLinks, OnboardingWaitsWhileTheDialogIsOpen) {
    Game game({.stored = {{"GAMES_PLAYED", 1}}, .newPlayer = true, .adjust = [](Options& options, Surroundings&) {
                   options.link = "corvantiske://event?id=1";
               }});
    // The card can be tapped only if no onboarding step lies over it.
    EXPECT_TRUE(game.wait(3).canTap("events.event.1.play"));
}

TEST(EventLinks, ALinkWaitsBehindTheDuelMenuAndItsGameLeavesNoDuelMenu) {
    QuizEvents files({past});
    Game game({.stored = {{"language", "German"}}});
    // German has no events, so the link waits for the menu's reload in English, which a slow frame lets the duel
    // menu overtake.
    game.link("corvantiske://event?id=1");
    game.tap("menu.language").wait(1).tap("language.row.English").tap("language.done").frame(Driver::slowFrame);
    game.tap("menu.duel").tap("duel_menu.friend").wait(2);
    EXPECT_FALSE(game.isShown("events")) << "the duel menu is in front";

    // Going back from the duel menu brings the menu to the front and lets the waiting link
    // through. Starting the event's game must then leave neither the duel menu nor an open room
    // behind.
    game.tap("duel_menu.back").waitFor("events.event.1.play", 1).tap("events.event.1.play").waitForQuestion();
    EXPECT_FALSE(game.isShown("duel_menu"));
    EXPECT_TRUE(game.rooms.isClosed());
}
