/*
 * Checks how remote settings, messaging and analytics start, and what the game is left with when a
 * step fails. The settings pass through a chain of dependencies, defaults, fetch and activation
 * before they are read into the fields of FireBaseInit. A field's initial value can differ from
 * the built-in default, as with AdsFrequencyCapping, 30 against 60, and this tells a chain that
 * broke off from one that reached the read. Fakes that a test creates itself stand before the
 * game, because the chain runs during start-up.
 */
#include "foundation/FireBaseInit.h"

#include "foundation/SettingsManager.h"
#include "platform/engine/Time.h"
#include "tests/support/FakeCloudMessaging.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Game.h"

namespace {

using Ints = std::vector<int>;
using Timing = FireBaseInit::DisplayTiming;

// Looks the instance up on each call, because a restart within a test may replace it.
FireBaseInit& remote() {
    return *FireBaseInit::Instance;
}

TEST(RemoteSettings, ListsAndTheAnimationFactorForgiveBadText) {
    // Entries that are not numbers are skipped; order and duplicates are kept.
    EXPECT_EQ(FireBaseInit::parseStringToList("1, 2,x,,30,30"), (Ints{1, 2, 30, 30}));
    EXPECT_EQ(FireBaseInit::parseStringToList(""), Ints{});

    // A comma is accepted as the decimal sign, and the factor is held between 0.9 and 1.3, so 2
    // becomes 1.3 and 0.5 becomes 0.9. What is not a finite number gives 1, so "Infinity" does not
    // end at the upper limit.
    const std::pair<const char*, float> speeds[] = {{"1,2", 1.2f}, {" 1.15", 1.15f}, {"2", 1.3f}, {"0.5", 0.9f},
                                                    {"fast", 1},   {"", 1},          {"NaN", 1},  {"Infinity", 1}};
    for (const auto& [text, speed] : speeds)
        EXPECT_FLOAT_EQ(FireBaseInit::parseAnimationSpeed(text), speed) << text;
}

TEST(RemoteSettings, KeysThatNobodySetsTakeTheBuiltInDefaults) {
    FakeRemoteConfig config;
    Game game;

    EXPECT_EQ(config.defaults.size(), 37u);
    // This key has no registered default; its value is the access key that must stay out of the
    // log.
    EXPECT_FALSE(config.defaults.has("explanation_config"));
    EXPECT_EQ(remote().AdsFrequencyCapping, 60);
    EXPECT_EQ(remote().ConfigDisplayTiming, (Timing{0, 5, 2, 1, 2, 5}));
    EXPECT_EQ(remote().NotificationsDaysArray, (Ints{1, 2, 3, 4, 6, 8, 10, 14, 30}));
    EXPECT_EQ(remote().NoLongerSupportURL, "null");
}

TEST(RemoteSettings, ValuesAreConvertedAndTheAccessKeyIsNeverLogged) {
    Game game({.remote = {{"ads_frequency_capping", 0},
                          {"review_mode", -1},
                          {"game_animations_speed", "1,2"},
                          {"display_timing", ""},
                          {"new_questions", "TRUE"},
                          {"explanation_config", "s3cret"}}});

    // A zero is not accepted and leaves the initial 30, not the built-in default of 60.
    EXPECT_EQ(remote().AdsFrequencyCapping, 30);
    EXPECT_EQ(remote().ReviewMode, 0);
    EXPECT_FLOAT_EQ(SettingsManager::Instance->GameAnimationsSpeed, 1.2f);
    // Empty text leaves no timing at all, which is different from a timing made of zeros or
    // defaults.
    EXPECT_FALSE(remote().ConfigDisplayTiming);
    EXPECT_TRUE(remote().NewQuestions);
    EXPECT_EQ(remote().ExplanationConfig, "s3cret");
    EXPECT_FALSE(game.log.contains("s3cret"));
}

TEST(RemoteSettings, ABadValueEndsTheReadThere) {
    Game game({.remote = {{"gems_count_first_time", 7},
                          {"game_animations_speed", 1.2},
                          {"enable_onboarding", "maybe"},
                          {"review_mode", 2}}});

    EXPECT_TRUE(game.log.contains("Error while retrieving remote config data: "));
    // The values are read in a fixed order and the first that cannot be converted ends the read.
    // The 7 had already been taken, while the review mode and the animation speed keep their
    // initial values.
    EXPECT_EQ(remote().GemsCountFirstTime, 7);
    EXPECT_EQ(remote().ReviewMode, 0);
    EXPECT_EQ(SettingsManager::Instance->GameAnimationsSpeed, 1);
    // A value-initialised timing, not the built-in default, shows that the read never came to this
    // key.
    EXPECT_EQ(remote().ConfigDisplayTiming, Timing{});
}

TEST(RemoteSettings, AFailedStepKeepsTheInitialValuesAndDoesNotHoldUpTheMenu) {
    using Config = FakeRemoteConfig;
    // Each entry breaks one step of the chain and names the log line to expect. The lambdas
    // capture nothing, so they convert to plain function pointers.
    const std::pair<void (*)(Config&), const char*> failures[] = {
        {[](Config& c) { c.dependenciesResult = TaskResult::failure("Unavailable"); },
         "Could not resolve all Firebase dependencies: Unavailable"},
        {[](Config& c) { c.defaultsResult.state = TaskResult::State::Canceled; }, ""},
        {[](Config& c) { c.fetchResult = TaskResult::failure("offline"); }, "Fetch failed: offline"},
        {[](Config& c) { c.fetchStatus = Config::FetchStatus::Failure; },
         "Fetch completed but LastFetchStatus=Failure"},
        {[](Config& c) { c.activateResult = TaskResult::failure(""); }, "Error activating remote config."},
    };
    for (const auto& [breakStep, line] : failures) {
        SCOPED_TRACE(line);
        Config config;
        // The step must be broken before the game is created, since the chain runs while it
        // starts.
        breakStep(config);
        Game game;

        EXPECT_TRUE(game.log.contains(line));
        EXPECT_EQ(remote().AdsFrequencyCapping, 30);
        // A failure has to release the menu at once; a menu that merely ran into its time-out
        // would come later than this.
        EXPECT_LT(Time::now(), 5) << "the menu waited for its time-out";
    }
}

TEST(RemoteSettings, ValuesThatComeAfterTheMenuStillCount) {
    FakeRemoteConfig config({{"gems_count_first_time", 7}});
    // Holds the fetch back so that the menu opens first, with the initial 20 in place.
    config.holdFetch = true;
    Game game;
    EXPECT_EQ(remote().GemsCountFirstTime, 20);

    config.finishFetch();
    // The fetched value is taken over during a later frame, not within finishFetch.
    game.wait(0.1);
    EXPECT_EQ(remote().GemsCountFirstTime, 7);
}

TEST(Messaging, StartsOnceAndItsFailureDoesNotStopTheChain) {
    FakeCloudMessaging messaging;
    Game game;
    // Start-up has already initialised messaging, so this second call must not ask for the
    // permission again.
    remote().InitializeFirebaseMessaging();
    EXPECT_EQ(messaging.permissionRequests, 1);

    // This function runs between the end of the old game and the start of the new one: the old
    // listener must be gone by then, and the failure set here meets the new start-up.
    game.restart([&] {
        EXPECT_FALSE(messaging.listener.onToken);
        messaging.broken = true;
    });
    EXPECT_TRUE(game.log.contains("Error initializing Firebase Messaging: messaging is down"));
    // The 60 comes from the remote defaults, so the chain went on after messaging had failed.
    EXPECT_EQ(remote().AdsFrequencyCapping, 60);
}

TEST(AnalyticsCalls, AreDroppedUntilReadyAndNeverThrow) {
    // The game is handed over before start-up has finished, so the event comes too early.
    Game game({.waitForStart = false});
    remote().LogEvent("early");
    game.wait(1);
    // An early event is lost, not queued: it has not turned up a second later either.
    EXPECT_TRUE(game.analytics.named("early").empty());

    game.analytics.broken = true;
    remote().LogEvent("rate", "rating", "5");
    remote().SetUserProperty("multiplayer", "1");
    EXPECT_TRUE(game.log.contains("Error logging event 'rate' with parameter 'rating': analytics is down"));

    // The property that failed is tried again, and then not repeated.
    game.analytics.broken = false;
    game.analytics.userProperties.clear();
    remote().SetUserProperty("multiplayer", "1");
    remote().SetUserProperty("multiplayer", "1");
    // The first call goes through because the failed value was not remembered as sent; the second
    // is skipped as a repeat.
    EXPECT_EQ(game.analytics.userProperties.size(), 1u);
}

} // namespace
