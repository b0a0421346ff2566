/*
 * Checks when question notices are scheduled, how they are delivered and how a click turns one
 * into a game on its question. A notice is kept in notifications.sqlite in the data directory,
 * from where scheduled reads it back. Tests then move the calendar to its time and look for a
 * banner, a desktop notice or neither. The launch data carries the question through the click, and
 * expectGameOn compares it with the question on screen. Expected dates count from the fixture's
 * default clock, which stands at 26 December 2026.
 */
#include "platform/Strings.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/engine/Random.h"
#include "shell/NotificationsManager.h"
#include "tests/support/Game.h"
#include "tests/support/NotificationService.h"
#include "tests/support/Program.h"
#include "tests/support/Pump.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using namespace testing;

// One row of the notifications table. launchData holds fields separated by @, beginning with the
// question and its right answer.
struct Scheduled {
    std::string title, text, launchData;
    DateTime time;
};

std::vector<Scheduled> scheduled(const Game& game) {
    std::vector<Scheduled> all;
    // Reads the game's own database file, in the order of the ids. Event notices are filtered out,
    // so they have to be checked in another way.
    for (const auto& row : desktop::Database(game.options.dataDir + "/notifications.sqlite", "")
                               .run("SELECT title, text, launch_data, fire_time FROM notifications"
                                    " WHERE launch_data NOT LIKE 'event%' ORDER BY id"))
        all.push_back({std::get<std::string>(row[0]), std::get<std::string>(row[1]), std::get<std::string>(row[2]),
                       DateTime::fromUnixSeconds(std::get<std::int64_t>(row[3]))});
    return all;
}

/// A player of long standing whose desktop needs no permission, and for whom no event notice comes in between.
GameSetup permitted(const char* days = "1") {
    // InstallTime lies years before the default clock, so the question for the day after the
    // install is long past unless a test moves now back to January 2019.
    return {.remote = {{"notifications_days_array", days}, {"enable_game_events", false}},
            .deployment = {{"notifications", Json::object({{"ask_permission", false}})}},
            .stored = {{"InstallTime", "2019-01-01 10:00:00"}}};
}

void expectGameOn(Game& game, const std::string& launchData) {
    const auto fields = Strings::split(launchData, "@");
    game.waitFor("game.answer.0");
    EXPECT_EQ(game.text("game.question"), fields[0]);
    // Looks up the button of the right answer by its name and compares its label, so the answers
    // may stand in any order.
    EXPECT_EQ(game.dump().controls[game.correctAnswer()], fields[1]);
}

TEST(Notifications, QuestionsComeOnTheRemoteDaysAtTheHourOfTheLastLaunch) {
    // An empty remote list falls back to days 1, 2, 3, 4 and 6.
    const std::pair<const char*, std::vector<int>> cases[] = {{"1,3,30", {1, 3, 30}}, {"", {1, 2, 3, 4, 6}}};
    for (const auto& [remote, days] : cases) {
        Game game(permitted(remote));
        // The restart schedules anew. The count must still equal the number of days, so earlier
        // notices are replaced and not added to.
        const auto all = scheduled(game.restart());
        ASSERT_EQ(all.size(), days.size());
        for (std::size_t index = 0; index < all.size(); ++index) {
            // The day may run past the end of the month and has to carry over: 26 + 30 is 56
            // December, which means 25 January 2027.
            const DateTime hour = DateTime(2026, 12, 26 + days[index], 10);
            EXPECT_THAT((all[index].time - hour).totalMinutes(), AllOf(Ge(1), Le(11)));
            const auto fields = Strings::split(all[index].launchData, "@");
            ASSERT_EQ(fields.size(), 6u);
            EXPECT_THAT(all[index].text, AllOf(StartsWith(fields[0] + "\nA) "), HasSubstr(") " + fields[1])));
            // A title must show neither a raw text key nor a placeholder that was not filled in.
            EXPECT_THAT(all[index].title, AllOf(Not(HasSubstr("notification_")), Not(HasSubstr("{"))));
        }
    }
}

TEST(Notifications, TheHourFavoursTheClustersByTheirSizes) {
    const struct {
        std::vector<int> recent;
        std::vector<std::vector<int>> clusters;
        double morningShare;
    } cases[] = {{{9, 21}, {{9, 21}}, 0},
                 {{9, 9, 9}, {{9, 9, 9}}, 1},
                 {{9, 9, 21, 21}, {{9, 9}, {21, 21}}, 4 / 9.0},
                 {{9, 9, 9, 9, 21, 21, 21}, {{9, 9, 9, 9}, {21, 21, 21}}, 7 / 9.0},
                 {{9, 9, 9, 21}, {{9, 9, 9}, {21}}, 0}};
    // The fixed seed makes the draws repeatable. With 4000 of them the share for 4/9 has a
    // standard deviation of about 0.008, so a tolerance of 0.03 leaves room for chance but still
    // separates the expected shares.
    Random::seed(1);
    for (const auto& [recent, clusters, morningShare] : cases) {
        int mornings = 0;
        for (int draw = 0; draw < 4000; ++draw)
            mornings += NotificationsManager::CalculateOptimalHour({recent, clusters, true}) == 9;
        EXPECT_NEAR(mornings / 4000.0, morningShare, 0.03) << PrintToString(clusters);
    }
}

TEST(Notifications, TheDayAfterInstallQuestionIsDroppedHalfAnHourBeforeItsTime) {
    // The question is due at 17:55. At 17:24 there are 31 minutes left and it is kept; at 17:25
    // there are exactly 30 and it is dropped, leaving the ordinary daily one.
    for (const auto& [now, count] : {std::pair{"2019-01-02T17:24:00", 2u}, {"2019-01-02T17:25:00", 1u}}) {
        GameSetup setup = permitted();
        setup.now = now;
        Game game(setup);
        const auto all = scheduled(game);
        ASSERT_EQ(all.size(), count);
        if (count == 2) {
            EXPECT_EQ(all[1].time, DateTime(2019, 1, 2, 17, 55));
            EXPECT_THAT(all[1].launchData, EndsWith("?@42@5@1@150@"));
        }
    }
}

TEST(Notifications, AFirstLaunchIsFollowedUpThatEveningOrNextMorning) {
    // The limit is 13:00. With 177 minutes of leeway the notice falls between 18:01 and 20:58 the
    // same day, or between 7:01 and 9:58 the next morning.
    for (const auto& [now, from] : {std::pair{"2026-12-26T12:30:00", DateTime(2026, 12, 26, 18, 1)},
                                    {"2026-12-26T13:00:00", DateTime(2026, 12, 27, 7, 1)}}) {
        Game game({.newPlayer = true, .now = now});
        const auto all = scheduled(game);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_THAT((all[0].time - from).totalMinutes(), AllOf(Ge(0), Le(177)));
    }
}

TEST(Notifications, ADayWithoutAUsableQuestionIsSkipped) {
    GameSetup setup = permitted();
    setup.adjust = [](Options& options, Surroundings& around) {
        namespace fs = std::filesystem;
        // db must be a real directory: through a link to it, the write below would land in the
        // original assets. The other entries are linked, so just the question bank differs.
        fs::create_directories(around.folder / "assets/db");
        for (const auto& entry : fs::directory_iterator(options.assetsDir))
            if (entry.path().filename() != "db")
                fs::create_symlink(entry, around.folder / ("assets/" + entry.path().filename().string()));
        for (const auto& entry : fs::directory_iterator(options.assetsDir + "/db"))
            if (entry.path().filename() != "main_en.json")
                fs::create_symlink(entry, around.folder / ("assets/db/" + entry.path().filename().string()));
        // The question text contains @, the separator of the launch data, so its fields would
        // shift when split.
        around.folder.write("assets/db/main_en.json",
                            R"({"questions":[[1,"What is @?","At","b","c","d",4,1,"","1"]]})");
        options.assetsDir = around.folder / "assets";
    };
    Game game(setup);
    // Shows that the bank did load, so the empty schedule is not the result of a failed parse.
    EXPECT_TRUE(Parser::Instance->ensureQuestions());
    EXPECT_THAT(scheduled(game), IsEmpty());
}

TEST(Notifications, TheSettingOffLeavesNothingScheduledNotEvenAnEventNotice) {
    Game game(permitted("1,2"));
    const auto notice = [] {
        // Returns 0 when nothing was scheduled. The return value is checked because scheduled does
        // not list event notices.
        return NotificationsManager::Instance->CreateEventNotification("t", "m", "", DateTime(2027, 1, 1), "event_1");
    };
    game.tap("menu.settings").tap("settings.notifications");
    EXPECT_THAT(scheduled(game), IsEmpty());
    EXPECT_EQ(notice(), 0);

    game.tap("settings.notifications");
    EXPECT_THAT(scheduled(game), SizeIs(2));
    EXPECT_NE(notice(), 0);
}

TEST(Notifications, ThePermissionIsAskedForOnceAfterAGame) {
    for (const bool allows : {true, false}) {
        Game game({.stored = {{"NotificationManager.AskedForPermission", 0}}});
        const auto play = [&] {
            game.startClassic().answerCorrectly().walkAway().tap("end.skip_bonus").tap("end.exit");
        };
        EXPECT_THAT(scheduled(game), IsEmpty());
        play();
        game.tap(allows ? "permission.allow" : "permission.skip").wait(2.1);
        EXPECT_EQ(scheduled(game).size(), allows ? 10u : 0u);
        EXPECT_THAT(game.analytics.named("notification_permission_displayed"),
                    ElementsAre(FakeAnalytics::Parameters{{"result", allows ? "allow" : "skip"}}));
        EXPECT_EQ(game.analytics.named("notification_permission_result").size(), allows ? 1u : 0u);

        game.restart();
        play();
        EXPECT_FALSE(game.wait(1).isShown("permission"));
    }
}

TEST(Notifications, NothingIsShownWithoutThePermissionOrOnASilencedChannel) {
    GameSetup silenced = permitted();
    silenced.remote.emplace_back("notification_channel_importance", -3);
    for (const GameSetup& setup : {GameSetup{.newPlayer = true}, silenced}) {
        Game game(setup);
        // at(0) throws if nothing was scheduled, so the test cannot pass for lack of a notice.
        // Once due, the notice must leave the schedule although it is not shown.
        game.calendar().set(scheduled(game).at(0).time);
        EXPECT_FALSE(game.wait(1).isShown("notification"));
        EXPECT_THAT(scheduled(game), IsEmpty());
    }
}

TEST(Notifications, WithoutADesktopServiceABannerLeadsToTheQuestion) {
    Game game(permitted());
    const Scheduled due = scheduled(game).at(0);
    // Two seconds early, so one second of waiting still ends before the notice is due.
    game.calendar().set(due.time.addSeconds(-2));
    EXPECT_FALSE(game.wait(1).isShown("notification"));
    EXPECT_EQ(game.waitFor("notification.open").text("notification.text"), due.text);
    expectGameOn(game.tap("notification.open"), due.launchData);
}

TEST(Notifications, AQuestionClickedOverTheDuelMenuOrAGameWaitsForTheMainMenu) {
    for (const bool inAGame : {false, true}) {
        SCOPED_TRACE(inAGame ? "in a game" : "on the duel menu");
        Game game(permitted());
        const Scheduled due = scheduled(game).at(0);
        inAGame ? game.startClassic() : game.tap("menu.duel").waitFor("duel_menu.play");
        // Remembered to show that the click changes nothing on screen yet. The notice is already
        // used up by then; its question has to wait until the player is back on the main menu.
        const std::string question = game.text("game.question");
        game.calendar().set(due.time);
        game.tap("notification.open").wait(1);
        EXPECT_THAT(scheduled(game), IsEmpty());
        EXPECT_EQ(game.text("game.question"), question);
        EXPECT_EQ(game.isShown("duel_menu"), !inAGame);

        inAGame ? game.walkAway().tap("end.exit") : game.tap("duel_menu.back");
        expectGameOn(game, due.launchData);
    }
}

TEST(Notifications, TheDesktopGetsThemWhileTheGameIsMinimisedAndAClickBringsItBack) {
    NotificationService desktop;
    Game game(permitted());
    const Scheduled due = scheduled(game).at(0);
    // Due one second after the question, which fixes the order of the two. The calendar then jumps
    // to the later time, so a single frame has to deliver both.
    NotificationsManager::Instance->CreateEventNotification("t", "<a href='x'>R&D", "", due.time.addSeconds(1), "x");
    game.pause();
    game.calendar().set(due.time.addSeconds(1));
    game.frame();
    ASSERT_TRUE(pumpUntil([&] { return desktop.shown.size() == 2; }));
    EXPECT_EQ(desktop.shown[0].title, due.title);
    EXPECT_TRUE(std::filesystem::exists(desktop.shown[0].icon));
    // < and & are escaped because notice bodies may be read as markup; the quotes stay as they
    // are.
    EXPECT_EQ(desktop.shown[1].body, "&lt;a href='x'&gt;R&amp;D");

    desktop.click(1);
    ASSERT_TRUE(pumpUntil([&] { return !game.analytics.named("notification_click").empty(); }));
    expectGameOn(game, due.launchData);
    EXPECT_FALSE(game.isShown("notification"));
}

TEST(Notifications, TheNotifierDeliversWithoutADisplayAndAClickStartsTheGameOnItsQuestion) {
    GameSetup setup = permitted();
    // The notifier is a separate process that does not see the game's calendar. A date in the past
    // makes the notice due by the real clock as well.
    setup.now = "2020-06-01T10:00:00";
    setup.adjust = [](Options& options, Surroundings& around) {
        options.dataDir = around.folder / "corvantiske/profiles/Nora";
    };
    Game game(setup);
    // The notifier is given no data directory, so it has to find the profile below this one.
    const ScopedVariable home("XDG_DATA_HOME", game.folder.path());
    const Scheduled due = scheduled(game).at(0);

    const Program withoutService({"--notify"});
    ASSERT_TRUE(pumpUntil([&] { return withoutService.hasEnded(); }));
    // With no service to deliver to, the run must report failure and leave the notice in the
    // schedule for a later one.
    EXPECT_EQ(withoutService.exitStatus(), 1);
    EXPECT_THAT(scheduled(game), SizeIs(1));

    // The started game hands its launch data over to this one, which shows what it was.
    const desktop::SingleInstance instance(game.options.dataDir);
    const auto laterStarts = instance.listen();
    std::optional<std::string> launchData;
    Launch::get().onNotification = [&](const std::string& data) { launchData = data; };
    NotificationService desktop;
    const Program notifier({"--notify"});
    ASSERT_TRUE(pumpUntil([&] { return desktop.shown.size() == 1; }));
    desktop.click(1);
    ASSERT_TRUE(pumpUntil([&] { return launchData && notifier.hasEnded(); }));
    EXPECT_EQ(notifier.exitStatus(), 0);
    EXPECT_THAT(scheduled(game), IsEmpty());

    // Passes the data that the click handed over to a new start, as its notification option.
    game.options.notification = launchData;
    expectGameOn(game.restart(), due.launchData);
}

TEST(Notifications, AQuestionAtAFirstLaunchIsNotReplacedByTheAutomaticGame) {
    const std::string question = "Who?@Me@You@Him@Her@";
    // A new player without onboarding would otherwise go straight into an automatic game.
    Game game(
        {.remote = {{"enable_onboarding", false}}, .newPlayer = true, .adjust = [&](Options& options, Surroundings&) {
             options.extras["Notification.CallbackData"] = question;
         }});
    expectGameOn(game.wait(1), question);
}

} // namespace
