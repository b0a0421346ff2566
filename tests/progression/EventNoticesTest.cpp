/*
 * Checks which local notices the game schedules for quiz events, when they fire and what they say.
 * A fake notification service records each request in a map, from which eventNotices picks the
 * event ones in order of time. The fake and the event files are set up before the Game, since the
 * notices are planned at start-up.
 */
#include "platform/Launch.h"
#include "platform/Notifications.h"
#include "tests/support/Game.h"
#include "tests/support/QuizEvents.h"

#include <algorithm>
#include <set>

namespace {

struct FakeNotifications : Notifications {
    int apiLevel() const override { return permissionApiLevel; }
    bool isPermissionGranted() override { return granted; }
    void requestPermission() override {}
    void registerChannel(const Channel&) override {}
    // Records the notice whether or not the permission is granted, so a test can see what was
    // asked for in both cases. Ids start at 1 and are not reused, even after a cancel.
    int schedule(const Notification& notification, const std::string&) override {
        scheduled[++lastId] = notification;
        return lastId;
    }
    void cancel(int id) override { scheduled.erase(id); }
    void cancelAll() override { scheduled.clear(); }
    void deliverDue() override {}

    std::map<int, Notification> scheduled;
    int lastId = 0;
    bool granted = true;
};

const std::string past = "2026-01-01";

/// The scheduled event notices, the earliest first.
std::vector<Notifications::Notification> eventNotices(const FakeNotifications& notifications) {
    // Holds copies, so a notice taken from here stays readable after the game cancels or replaces
    // the original.
    std::vector<Notifications::Notification> notices;
    for (const auto& [id, notice] : notifications.scheduled)
        if (notice.launchData.starts_with("event_"))
            notices.push_back(notice);
    std::ranges::sort(notices, {}, &Notifications::Notification::fireTime);
    return notices;
}

} // namespace

TEST(EventNotices, EveryUpcomingEventIsAnnouncedAtTheHourThePlayerLastCame) {
    FakeNotifications notifications;
    QuizEvents files({"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04"});
    Game game({.now = "2026-12-26T21:00:00"});
    const auto notices = eventNotices(notifications);
    ASSERT_EQ(notices.size(), 4u) << "also the one without a card";
    for (int id = 1; id <= 4; ++id) {
        const auto& notice = notices[id - 1];
        EXPECT_EQ(notice.launchData, "event_" + std::to_string(id));
        // The hour is that of the current visit, 21:00, moved to the event's own day. The half
        // hour of room absorbs the time the start takes.
        EXPECT_TRUE(notice.fireTime >= DateTime(2027, 1, id, 21) && notice.fireTime < DateTime(2027, 1, id, 21, 30))
            << notice.fireTime.text();
        EXPECT_EQ(notice.title, "A new event has begun!");
        EXPECT_NE(notice.text.find("Quiz " + std::to_string(id)), std::string::npos) << notice.text;
    }
}

TEST(EventNotices, ThreeOfTheRunningEventsGetReminders) {
    FakeNotifications notifications;
    QuizEvents files({past, past, past, past});
    Game game;
    for (int run = 0; run < 2; ++run) {
        std::set<std::string> reminded;
        std::vector<std::string> times;
        for (const auto& notice : eventNotices(notifications)) {
            reminded.insert(notice.launchData);
            times.push_back(notice.fireTime.text().substr(5, 11));
        }
        // The reminders fall one, three and seven days after the start on 26 December. The set
        // below must also hold three ids, so no event is reminded of twice, and the second run
        // must plan the same times.
        EXPECT_EQ(times, (std::vector<std::string>{"12-27 10:00", "12-29 10:00", "01-02 10:00"}));
        EXPECT_EQ(reminded.size(), 3u);
        game.restart();
    }
}

TEST(EventNotices, EachStartReplacesTheNoticesOfTheLastWithOrWithoutThePermission) {
    for (const bool granted : {true, false}) {
        FakeNotifications notifications;
        notifications.granted = granted;
        QuizEvents files({past, "2027-01-01"});
        Game game;
        const std::size_t count = eventNotices(notifications).size();
        // One reminder for the running event and one announcement for the coming one. Were the old
        // notices not cancelled, the two restarts would pile up more.
        ASSERT_EQ(count, 2u);
        game.restart().restart();
        EXPECT_EQ(eventNotices(notifications).size(), count) << "with the permission " << granted;
    }
}

TEST(EventNotices, AReminderKnowsOfABegunEventOpensItAndGoesWhenItIsFinished) {
    FakeNotifications notifications;
    QuizEvents files({past});
    Game game;
    EXPECT_EQ(eventNotices(notifications).at(0).title, "An event is waiting for you");

    QuizEvents::storeAnswers(1, 29, 0);
    // The wording is chosen when notices are planned, so the 29 stored answers show only after a
    // restart.
    game.restart();
    const auto reminder = eventNotices(notifications).at(0);
    EXPECT_EQ(reminder.title, "Pick up where you left off");
    EXPECT_EQ(reminder.text, "Your answers in “Quiz 1” are saved. Finish it and collect your stars!");

    game.waitFor("menu.play");
    Launch::get().onNotification(reminder.launchData);
    game.tap("events.event.1.play").waitForQuestion();
    // Opening the event keeps its reminder; the thirtieth answer removes it at once, without a
    // restart.
    EXPECT_EQ(eventNotices(notifications).size(), 1u);
    game.answerCorrectly().waitFor("event_end.exit");
    EXPECT_EQ(eventNotices(notifications).size(), 0u);
}
