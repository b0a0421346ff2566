/*
 * Checks how the game gets from loading to the main menu, and what the menu, its notice for
 * unsupported versions and its statistics then show. Tests choose the remote values, the
 * deployment and the stored preferences before the start, act through named controls and read the
 * scene, the store or the opened addresses. The menu opens once the start-up signals have come in
 * or the wait for remote configuration has run out, so the start-up tests hold one signal back and
 * watch the loading screen.
 */
#include "shell/MainMenuManager.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/local/LocalGameServices.h"
#include "quiz/GameEvent.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Game.h"
#include "tests/support/MemoryStore.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(StartUp, TheMenuOpensAfterTenSecondsWhenRemoteConfigurationNeverAnswers) {
    FakeRemoteConfig remote;
    remote.holdFetch = true;
    // Without this the fixture would wait for the start to finish, and the loading screen could
    // not be observed at 9.9 seconds.
    Game game({.waitForStart = false});

    EXPECT_FALSE(game.wait(9.9).canTap("menu.play"));
    EXPECT_NEAR(Scene::get().image("loading.bar").fillAmount(), 0.65, 1e-3);
    EXPECT_TRUE(game.wait(1).canTap("menu.play"));
    EXPECT_EQ(Scene::get().image("loading.bar").fillAmount(), 1);
}

TEST(StartUp, TheMenuWaitsForASignInThatAnswersLast) {
    struct SlowSignIn : local::LocalGameServices {
        SlowSignIn() : LocalGameServices("default", true) {}
        // Keeps the callback instead of calling it, so the test decides when the sign-in answers.
        // The answer is false: a failed sign-in has to release the menu as well.
        void signInSilently(std::function<void(bool)> done) override { answer = std::move(done); }
        std::function<void(bool)> answer;
    } services;
    Game game({.waitForStart = false});
    EXPECT_TRUE(game.wait(2).isShown("loading"));

    services.answer(false);
    game.waitFor("menu.play", 1);
}

TEST(StartUp, SignalsThatComeAgainDoNotLoadTheMenuAgainButNewBanksDo) {
    Game game({.remote = {{"no_longer_support", "https://example.org/new"}}});
    // The notice serves as a marker. It was closed here, so it can come back only if the menu is
    // loaded again: the four repeated signals must leave it closed, while ParseDone brings it
    // back.
    game.tap("unsupported.close").wait(1);
    MainMenuManager& menu = *MainMenuManager::Instance;

    menu.FirebseInitDone();
    menu.AdsLoad();
    menu.PlayServicesDone();
    menu.PlayerDataLoaded();
    EXPECT_FALSE(game.wait(1).isShown("unsupported"));

    menu.ParseDone();
    EXPECT_TRUE(game.wait(1).isShown("unsupported"));
}

TEST(StartUp, OnlyTheFirstLaunchGoesStraightIntoAGame) {
    Game game({.remote = {{"start_with_default_newmode", true}, {"enable_onboarding", false}}, .newPlayer = true});
    EXPECT_FALSE(game.isShown("menu"));
    EXPECT_EQ(game.stored("NO_LOSE_MODE"), "1");

    game.restart();
    EXPECT_TRUE(game.isShown("menu"));
    EXPECT_EQ(game.stored("SESSIONS_COUNT"), "2");
}

TEST(StartUp, AnUpdateAsksAPlayerWhoDeclinedToRateAgain) {
    // The running version is 1.0.0. The same stored version keeps the refusal at 1; coming from
    // 0.9.0 counts as an update and resets it to 0.
    for (const auto& [version, declined] : {std::pair{"1.0.0", "1"}, {"0.9.0", "0"}}) {
        Game game({.stored = {{"GAME_VERSION_CODE", version}, {"PLAYER_RATE_APP_NEVER", 1}}});
        EXPECT_EQ(game.stored("PLAYER_RATE_APP_NEVER"), declined);
        EXPECT_EQ(game.stored("GAME_VERSION_CODE"), "1.0.0");
    }
}

TEST(UnsupportedNotice, OpensItsAddressAndStays) {
    Game game({.remote = {{"no_longer_support", "https://example.org/new"}}});
    game.tap("unsupported.open").wait(1);

    EXPECT_THAT(game.browser.opened, ElementsAre("https://example.org/new"));
    EXPECT_TRUE(game.isShown("unsupported"));
}

TEST(UnsupportedNotice, NeedsAWebAddress) {
    // The three fail in different ways: a word that is no address, a host without a scheme, and a
    // scheme that is not for the web.
    for (const char* address : {"null", "example.org", "file:///etc/passwd"})
        EXPECT_FALSE(Game({.remote = {{"no_longer_support", address}}}).wait(1).isShown("unsupported")) << address;
}

TEST(MainMenu, TheBackKeyClosesADialogBeforeItQuits) {
    Game game;
    game.tap("menu.add_question").back();
    EXPECT_FALSE(game.isShown("add_question"));
    EXPECT_FALSE(game.hasQuit());

    game.back();
    EXPECT_TRUE(game.hasQuit());
}

TEST(MainMenu, QuittingWritesTheStoreToDisk) {
    MemoryStore store;
    Game game;
    game.wait(1);
    // Read after a second of play, so that flushes made during the start are not counted as the
    // one that quitting must cause.
    const int before = store.flushes;
    EXPECT_TRUE(game.tap("menu.exit").hasQuit());
    EXPECT_EQ(store.flushes, before + 1);
}

TEST(MainMenu, TheTitleLeadsToTheStoreWhereThereIsOne) {
    {
        Game game(
            {.deployment = {{"store", Json::object({{"url", "https://store.example"}, {"package", "org.quiz"}})}}});
        game.tap("menu.logo");
        EXPECT_THAT(game.browser.opened, ElementsAre("https://store.example/store/apps/details?id=org.quiz"));
    }
    Game withoutStore;
    EXPECT_THAT(withoutStore.controls(), Not(Contains("menu.logo"))) << "no stop for Tab";
}

TEST(MainMenu, InArabicTheMascotAndTheTitleTradePlaces) {
    // The game ends with this lambda, so places and width are copied out. Mapping to the canvas
    // gives items with different parents one coordinate system.
    const auto placesIn = [](const char* language) {
        Game game({.stored = {{"language", language}}});
        std::vector<QRectF> places;
        for (const char* name : {"menu.mascot", "menu.logo", "menu.tagline", "menu.tip"}) {
            const QQuickItem& item = *Scene::get().node(name).object().item;
            places.push_back(item.mapRectToItem(&desktop::Canvas::current(), item.boundingRect()));
        }
        EXPECT_EQ(Scene::get().node("menu.mascot").object().item->property("flipped").toBool(),
                  language == std::string("Arabic"))
            << "the host looks towards the title";
        return std::pair(places, desktop::Canvas::current().width());
    };
    const auto [english, width] = placesIn("English");
    const auto [arabic, _] = placesIn("Arabic");
    ASSERT_EQ(arabic.size(), english.size());
    for (std::size_t place = 0; place < english.size(); ++place) {
        SCOPED_TRACE(place);
        // Mirroring turns a right edge into a left one: on a canvas 1000 wide, an item from 100 to
        // 300 in English lies from 700 to 900 in Arabic.
        EXPECT_NEAR(arabic[place].left(), width - english[place].right(), 0.5);
        EXPECT_NEAR(arabic[place].top(), english[place].top(), 0.5);
    }
}

TEST(Statistics, ShowTheRecordAndFollowItOnEveryReturnToTheMenu) {
    Game game;
    // Without a single question played the share must read 0%, which covers the division by a
    // count of zero.
    EXPECT_EQ(game.text("stats.correct.value") + game.text("stats.correct.note") + game.text("stats.iq.value"),
              "0%-100");
    EXPECT_FALSE(game.isShown("stats.iq.up") || game.isShown("stats.iq.down"));

    KeyValueStore& store = KeyValueStore::get();
    store.setString("TOTAL_MONEY_WIN_LONG", "250000");
    for (const auto& [key, value] : {std::pair{"QUESTION_COUNT", 8},
                                     {"CORRECT_ANSWERS_COUNT", 7},
                                     {"WRONG_ANSWERS_COUNT", 1},
                                     {"WINS", 10},
                                     {"LAST_IQ", 200}})
        store.setInt(key, value);
    // The values went straight into the store; this event makes the menu read them again.
    Bus::broadcast(GameEvent::GAME_EXIT);

    EXPECT_EQ(game.text("stats.money.note"), "Treasure hunter");
    EXPECT_EQ(Scene::get().image("stats.money.bar").fillAmount(), 0.25f);
    // 7 right answers out of 8 are 87.5 percent, and the display drops the fraction.
    EXPECT_EQ(game.text("stats.correct.value"), "87%");
    EXPECT_EQ(game.text("stats.wins.value"), "10");
    EXPECT_THAT(Scene::get().image("stats.wins.face").sprite().path(), testing::HasSubstr("happy"));
    EXPECT_TRUE(game.isShown("stats.iq.down"));
}

} // namespace
