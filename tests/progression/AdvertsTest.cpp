/*
 * Plays through the shop's rewarded video and the consent form in a whole game, and checks gems,
 * loads and what is on screen. A fake network or consent form is created before the game, so it is
 * in place when the game starts and outlives it. The tests tap by name, let time pass, and then
 * look at stored values or at whether a video is held. The retry test drives a factory alone, on a
 * calendar it moves by hand.
 */
#include "platform/MainThread.h"
#include "platform/engine/LifeCycle.h"
#include "progression/AdsManager.h"
#include "tests/support/FakeAdverts.h"
#include "tests/support/FakeConsent.h"
#include "tests/support/Game.h"

namespace {

constexpr char watch[] = "gems_shop.video.take";

/// The first opening asks for a video, and only a later one offers it.
Game& openShopTwice(Game& game) {
    game.tap("menu.gems_shop").wait(1);
    EXPECT_FALSE(game.canTap(watch));
    return game.tap("gems_shop.close").tap("menu.gems_shop").wait(1);
}

bool holdsVideo() {
    return AdsManager::Instance->IsLoadRewardedAdInAppShop();
}

void leaveAndReturn(Game& game) {
    game.pause();
    game.resume();
}

TEST(Adverts, TheClipPaysFiveGemsOnlyWhenWatchedToItsEnd) {
    Game game({.stored = {{"gems_count", 1}}});
    // Closed after 4.5 seconds the clip pays nothing; six seconds are enough for its end, and 1 +
    // 5 gems make 6.
    openShopTwice(game).tap(watch).wait(4.5).tap("advert.close").wait(2);
    EXPECT_FALSE(game.isShown("advert"));
    EXPECT_EQ(game.stored("gems_count"), "1");

    game.tap("gems_shop.close");
    openShopTwice(game).tap(watch).wait(6);
    EXPECT_FALSE(game.isShown("advert"));
    EXPECT_EQ(game.stored("gems_count"), "6");
    // The video is used up, so the shop that is still open has none to offer.
    EXPECT_FALSE(game.canTap(watch));
    EXPECT_EQ(game.analytics.named("reward_ad_shown").back(),
              (FakeAnalytics::Parameters{{"ad_placement", "shop_ads_extra_gems"}, {"game_mode", "Classic"}}));
}

TEST(Adverts, AShowThatFailsPaysNothingAndFreesTheSlot) {
    FakeAdverts network;
    Game game({.stored = {{"gems_count", 1}}});
    openShopTwice(game).tap(watch).wait(0.2);
    leaveAndReturn(game);
    ASSERT_FALSE(network.loaded.at(0)->destroyed) << "a pause leaves an advert on screen alone";

    network.loaded[0]->fail();
    game.wait(2);
    EXPECT_EQ(game.stored("gems_count"), "1");
    ASSERT_TRUE(holdsVideo()) << "fetched again after the resume";

    // With the failed show over, the slot no longer counts as on screen, and a pause drops the new
    // video.
    game.pause();
    EXPECT_FALSE(holdsVideo());
}

TEST(Adverts, ARewardBeforeTheCloseIsPaidButLoadsNothing) {
    FakeAdverts network;
    Game game({.stored = {{"gems_count", 1}}});
    openShopTwice(game).tap(watch).wait(0.2);
    // The reward comes while the advert is still open. The gems are paid after the close, and the
    // request count stays at the first load.
    network.loaded.at(0)->onReward();
    game.wait(0.2);
    network.loaded[0]->close();

    EXPECT_EQ(game.wait(1).stored("gems_count"), "6");
    EXPECT_EQ(network.requests, 1);
}

TEST(Adverts, FailedLoadsWaitLongerEachTimeUntilOneSucceeds) {
    FakeAdverts network;
    local::ManualCalendar calendar({2026, 12, 26});
    RewardedFactory factory;
    // Tells whether a load is let through after that many seconds. The second call must be ignored
    // while the first is under way, hence exactly one more request. Delivering afterwards brings
    // the result in, so that the next waiting time starts.
    const auto isAccepted = [&](int afterSeconds) {
        calendar.advance(afterSeconds);
        const int before = network.requests;
        factory.TryLoad(RewardedSlot::Shop, "unit");
        factory.TryLoad(RewardedSlot::Shop, "unit");
        MainThread::deliver();
        return network.requests == before + 1;
    };

    network.loadError = "no fill";
    ASSERT_TRUE(isAccepted(0));
    // The wait doubles from 5 seconds and stops at 60. One second less is refused, and the one
    // second added then completes it.
    for (const int wait : {5, 10, 20, 40, 60, 60}) {
        EXPECT_FALSE(isAccepted(wait - 1)) << wait;
        EXPECT_TRUE(isAccepted(1)) << wait;
    }

    network.loadError.reset();
    EXPECT_TRUE(isAccepted(60));
    factory.ClearAll();
    network.loadError = "no fill";
    // The success has cleared the waiting time: a load may start at once, and after its failure
    // the wait is 5 seconds again and not 60.
    EXPECT_TRUE(isAccepted(0));
    EXPECT_TRUE(isAccepted(5));
}

TEST(Adverts, PausesDropTheVideoUnlessTheyComeOftenAndLowMemoryAlwaysDoes) {
    Game game;
    // The first three pauses drop the video and the fourth in quick succession keeps it. The wait
    // after each gives time to fetch a new one.
    for (int pause = 1; pause <= 4; ++pause) {
        leaveAndReturn(game);
        EXPECT_EQ(holdsVideo(), pause == 4) << pause;
        game.wait(1.2);
        ASSERT_TRUE(holdsVideo());
    }
    // After a minute's rest the earlier pauses no longer count as frequent, so this one drops the
    // video again.
    game.calendar().advance(61);
    leaveAndReturn(game);
    EXPECT_FALSE(holdsVideo());

    game.wait(1.2);
    LifeCycle::get().lowMemory();
    EXPECT_FALSE(holdsVideo());
}

TEST(Adverts, AVideoLostToLowMemoryLeavesLaterPausesFreeToTearDown) {
    Game game({.stored = {{"gems_count", 1}}});
    openShopTwice(game).tap(watch).wait(1);
    // Unlike a pause, low memory takes away even the advert on screen, without paying. The slot
    // must then be free again, or the later pause would spare the next video as if it were
    // showing.
    LifeCycle::get().lowMemory();
    EXPECT_FALSE(game.wait(1).isShown("advert"));
    EXPECT_EQ(game.stored("gems_count"), "1");

    openShopTwice(game.tap("gems_shop.close"));
    ASSERT_TRUE(holdsVideo());
    game.pause();
    EXPECT_FALSE(holdsVideo());
}

TEST(Adverts, TheRemoteSwitchKeepsTheVideo) {
    Game game({.remote = {{"disable_cleanup_ads_on_pause", true}}});
    openShopTwice(game).pause();
    // The switch covers low memory as well as the pause.
    LifeCycle::get().lowMemory();
    EXPECT_TRUE(holdsVideo());
}

TEST(Adverts, ADeviceWithLittleMemoryLoadsNone) {
    Game game;
    // 2500 is too little to load a video, while a reading of 0 does not stop the load.
    for (const int megabytes : {2500, 0}) {
        game.device.known.systemMemoryMb = megabytes;
        game.tap("menu.gems_shop").tap("gems_shop.close");
        EXPECT_EQ(holdsVideo(), megabytes == 0);
    }
}

TEST(Consent, IsAskedForUntilItIsGivenAndNoClipPlaysWithoutIt) {
    Game game({.deployment = {{"adverts", Json::object({{"ask_consent", true}, {"rewarded_unit", "clip"}})}}});
    game.tap("consent.decline");
    RewardedFactory factory;
    factory.TryLoad(RewardedSlot::Shop, "clip");
    game.wait(0.1);
    EXPECT_FALSE(factory.CanShow(RewardedSlot::Shop));

    // After a refusal the next start asks again; once agreed, a further start does not.
    game.restart().tap("consent.agree");
    EXPECT_FALSE(game.restart().wait(1).isShown("consent"));
    EXPECT_TRUE(openShopTwice(game).canTap(watch));
}

TEST(Consent, TheMenuOpensWhateverGoesWrong) {
    using enum FakeConsent::Failure;
    // Each failure must still lead to the menu. A throw is logged with the same line as a failed
    // show, and Silence has no error line, so the start of the next step is looked for instead.
    for (const auto& [failure, line] : {std::pair{Update, "Error updating consent information: broken"},
                                        {Load, "Error loading consent form: broken"},
                                        {Show, "Error displaying consent form: broken"},
                                        {Throw, "Error displaying consent form: broken"},
                                        {Silence, "LoadingGame: Start AdsInit"}}) {
        FakeConsent consent(failure);
        Game game;
        game.waitFor("menu.play").wait(0.2);
        EXPECT_TRUE(game.log.contains(line)) << line;
    }
}

} // namespace
