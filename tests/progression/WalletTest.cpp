/*
 * Checks the gem balance, the daily gift, the bonus drawn on a new day and the heart that stands
 * for free continues, partly by tapping through the game and partly by calling the managers
 * directly. Dates come from a calendar that the tests set, which lets them cross midnight within
 * seconds. A balance is read either from the store, which has the new value at once, or from the
 * wallet's counter, which can lag behind. A new game starts with 20 gems; the gift adds 10 and the
 * bonus 5, hence the 30 and 25 below.
 */
#include "platform/engine/Random.h"
#include "progression/ChallengeManager.h"
#include "progression/CurrencyManager.h"
#include "progression/GemsManager.h"
#include "progression/RewardsManager.h"
#include "tests/support/Game.h"
#include "tests/support/ScopedVariable.h"

#include <climits>

namespace {

using Events = std::vector<FakeAnalytics::Parameters>;

bool heartIsRed() {
    return Scene::get().image("wallet.hearts.icon").sprite() == Sprite::named("items/heart");
}

/// A seed whose first draw wins, or misses, the daily bonus.
void seedBonusDraw(bool wins) {
    // Tries seeds from 1 upwards until the first draw falls on the wanted side of 0.2. Looking at
    // that draw uses it up, so the seed is set once more for the game to draw the same value.
    std::uint64_t seed = 0;
    do
        Random::seed(++seed);
    while ((Random::value() <= 0.2f) != wins);
    Random::seed(seed);
}

TEST(Wallet, TheDailyGiftIsPaidOnceADayAndSurvivesARestart) {
    Game game;
    EXPECT_EQ(game.text("wallet.gems.count"), "20");
    game.tap("menu.gems_shop").waitFor("gems_shop.daily.take");
    game.calendar().set({2026, 12, 26, 23, 59, 40});
    game.tap("gems_shop.daily.take");

    EXPECT_FALSE(game.canTap("gems_shop.daily.take"));
    EXPECT_EQ(game.text("gems_shop.daily.take.label"), "00:00:20");
    EXPECT_EQ(game.text("wallet.gems.count"), "20") << "the counter waits for its effect";
    EXPECT_EQ(game.wait(0.5).text("wallet.gems.count"), "30");
    EXPECT_EQ(game.analytics.named("diamond_acquired"),
              (Events{{{"acquisition_method", "daily_free_gems_bonus"}, {"quantity", 10}}}));
    EXPECT_EQ(game.analytics.named("store_opened"), (Events{{{"source", "main_menu"}}}));

    game.restart().tap("menu.gems_shop").wait(1);
    EXPECT_EQ(game.text("wallet.gems.count"), "30");
    EXPECT_FALSE(game.canTap("gems_shop.daily.take"));

    // Less than 20 seconds are left, so 21 are enough. The gift has to come back by itself with
    // the shop open.
    game.waitFor("gems_shop.daily.take", 21);
    EXPECT_EQ(game.calendar().now().day(), 27);
    EXPECT_EQ(game.text("gems_shop.daily.take.label"), "Free");
}

TEST(Wallet, TheGiftAndTheChallengeCountToTheSameMidnightWhenTheClocksChange) {
    // Central European rules: the clock skips an hour on the last Sunday of March and repeats one
    // on the last Sunday of October. From 01:30:37 the dial shows 22:29:23 to midnight, but only
    // 21:29:23 pass in March; from 00:30:37 it shows 23:29:23, but 24:29:23 pass in October. The
    // zone is set before the game starts to read local time.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    for (const auto& [now, left] :
         {std::pair{"2026-03-29T01:30:37", "21:29:23"}, {"2026-10-25T00:30:37", "24:29:23"}}) {
        SCOPED_TRACE(now);
        Game game({.now = now});
        ChallengeManager::Instance->completeCurrentChallenge = true;
        game.tap("menu.gems_shop").tap("gems_shop.daily.take");
        // Both read the same moment.
        game.calendar().set(*DateTime::parse(now));
        ChallengeManager::Instance->CreateChallangeDescription();
        GemsManager::Instance->CheckAndUpdateDailyFreeGems();

        const std::string challenge = game.text("challenge.description");
        // The description ends in the countdown, and hh:mm:ss takes eight characters.
        EXPECT_EQ(challenge.substr(challenge.size() - 8), left);
        EXPECT_EQ(game.text("gems_shop.daily.take.label"), left);
    }
}

TEST(Wallet, SettingTheClockBackGivesNoSecondGiftForADayAlreadyClaimed) {
    Game game;
    game.tap("menu.gems_shop").tap("gems_shop.daily.take").wait(0.5);
    // The clock returns to ten seconds before the day of the claim. After 11 seconds it is the
    // 26th once more, already paid for, so the countdown runs to the next midnight.
    game.restart([&] { game.calendar().set({2026, 12, 25, 23, 59, 50}); }).tap("menu.gems_shop").wait(11);
    EXPECT_FALSE(game.canTap("gems_shop.daily.take"));
    EXPECT_EQ(game.text("gems_shop.daily.take.label").substr(0, 5), "23:59");

    // On offer for a new day, then the clock goes back to the day already claimed.
    game.restart([&] { game.calendar().set({2026, 12, 27, 9, 0, 0}); }).tap("menu.gems_shop");
    // The button was offered on the 27th but is tapped on the 26th, so the date has to be checked
    // again at the tap. From 23:00 one hour is left, and the balance stays at 20 + 10.
    game.calendar().set({2026, 12, 26, 23, 0, 0});
    const auto paid = game.analytics.named("diamond_acquired").size();
    game.tap("gems_shop.daily.take").wait(0.5);
    EXPECT_EQ(game.text("gems_shop.daily.take.label").substr(0, 5), "01:00");
    EXPECT_EQ(game.stored("gems_count"), "30");
    EXPECT_EQ(game.analytics.named("diamond_acquired").size(), paid);
}

// An unreadable claim time must not withhold the gift, and an impossible date is logged and
// replaced by today's. Ten gems on top of INT_MAX - 1 would overflow, so the balance stops at
// INT_MAX.
TEST(Wallet, DamagedValuesNeitherBlockTheShopNorWrapTheBalance) {
    Game game({.stored = {{"LastDailyFreeGemsClaimTime", "soon"},
                          {"LastSessionDate", "2026-13-45"},
                          {"gems_count", INT_MAX - 1}}});
    EXPECT_TRUE(game.log.contains("Date error: 2026-13-45"));
    EXPECT_EQ(game.stored("LastSessionDate"), "2026-12-26");

    game.tap("menu.gems_shop").tap("gems_shop.daily.take");
    EXPECT_EQ(game.stored("gems_count"), std::to_string(INT_MAX));
}

TEST(Wallet, TooFewGemsOpenTheShopAndAnOverdraftStopsAtZero) {
    Game game({.stored = {{"gems_count", 2}}});
    EXPECT_FALSE(CurrencyManager::Instance->CheckIfNotEnoughGems(2));
    EXPECT_FALSE(game.wait(1).isShown("gems_shop"));

    // Three are asked for with two in hand: the balance ends at 0, while the count of used gems
    // takes the full 3.
    GemsManager::Instance->UseGems(3, "explanation");
    EXPECT_EQ(game.stored("gems_count"), "0");
    EXPECT_EQ(game.stored("USER_USED_GEMS_KEY"), "3");
    EXPECT_EQ(game.text("wallet.gems.count"), "0");

    EXPECT_TRUE(CurrencyManager::Instance->CheckIfNotEnoughGems(1));
    // A second shortage right after the first must not open or report the shop again.
    EXPECT_TRUE(CurrencyManager::Instance->CheckIfNotEnoughGems(1));
    EXPECT_TRUE(game.wait(1).isShown("gems_shop"));
    EXPECT_EQ(game.analytics.named("gems_shop_shown").size(), 1u);
}

// The last gem keeps the counter visible although the shop's button is gone. Adding gems and
// opening the shop have no effect, and spending that gem removes the counter.
TEST(Wallet, WithGemsSwitchedOffWhatIsLeftCanOnlyBeSpent) {
    Game game({.remote = {{"enable_gems_inapp_update", false}},
               .stored = {{"gems_count", 1}, {"USER_RECEIVED_GEMS_KEY", 1}}});
    EXPECT_TRUE(game.isShown("wallet.gems"));
    EXPECT_FALSE(game.isShown("menu.gems_shop"));

    GemsManager::Instance->AddGemsWithAnimation(5, "random_bonus");
    GemsManager::Instance->OpenGemsShopDialog();
    EXPECT_EQ(game.stored("gems_count"), "1");
    EXPECT_FALSE(game.wait(1).isShown("gems_shop"));

    GemsManager::Instance->UseOneGem("lifeline_hint");
    EXPECT_FALSE(game.isShown("wallet.gems"));
}

TEST(Wallet, KidsSeeNoGems) {
    Game game({.stored = {{"GAME_DIFFICULTY", 4}}});
    GemsManager::Instance->GemsUIActive(true);
    EXPECT_TRUE(game.isShown("wallet.hearts"));
    EXPECT_FALSE(game.isShown("wallet.gems"));
    EXPECT_FALSE(game.isShown("menu.gems_shop"));
}

// Forty seconds in the shop must not cost the player the question. After it closes the timer goes
// on, and running out brings the count of free continues to 1.
TEST(Wallet, TheShopHoldsTheAnswerTimer) {
    Game game({.stored = {{"SETTINGS_TIMER", 1}}});
    game.startClassic().wait(2);
    const auto question = game.text("game.question");

    GemsManager::Instance->OpenGemsShopDialog();
    game.wait(40).tap("gems_shop.close").wait(1);
    EXPECT_TRUE(game.canTap(game.correctAnswer()));
    EXPECT_EQ(game.text("game.question"), question);

    game.waitUntil([] { return RewardsManager::Instance->freeContinuesInOneGame == 1; }, 45);
}

TEST(Wallet, NeitherItsDialogsNorTheEventsCoverADuelThatALinkLeadsTo) {
    Game game;
    game.tap("menu.events").waitFor("events.close");
    GemsManager::Instance->OpenGemsShopDialog();
    // This dialog is closed by the link before its gems are collected, yet they are credited: 20 +
    // 5.
    RewardsManager::Instance->ShowGemsBonusDialog();
    game.wait(1).link("corvantiske://redirect?room=K7Q2ZX");
    game.wait(1);

    for (const char* dialog : {"events", "gems_shop", "gems_bonus"})
        EXPECT_FALSE(game.isShown(dialog)) << dialog;
    EXPECT_EQ(game.stored("gems_count"), "25") << "the bonus is not lost";
}

TEST(Hearts, TheLastFreeContinueGreysTheHeartUntilTheGameIsOver) {
    Game game;
    // The first miss leaves a free continue and the heart red; the second uses up the last one.
    game.startClassic().answerWrongly().wait(1);
    EXPECT_TRUE(heartIsRed());
    game.answerWrongly().wait(1);
    EXPECT_FALSE(heartIsRed());

    // The ladder hides the wallet and brings it back.
    game.answerCorrectly().wait(1);
    EXPECT_FALSE(heartIsRed());
    for (int frame = 0; frame < 120; ++frame, game.frame())
        ASSERT_EQ(Scene::get().node("wallet.hearts.icon").scale(), (Vec2{1, 1})) << "a grey heart does not beat";

    game.walkAway().tap("end.skip_bonus").tap("end.exit");
    EXPECT_TRUE(heartIsRed());
}

TEST(GemsBonus, IsDrawnOnceOnANewDay) {
    struct Case {
        const char* lastSession;
        bool drawWins;
        bool shown;
        const char* storedAfter;
    };
    Game game;
    // An empty date, today's and one ahead show nothing even with a winning draw, and the date
    // ahead is kept. The row that does open the dialog comes last, because the steps after the
    // loop collect from it.
    for (const Case& each :
         {Case{"", true, false, "2026-12-26"}, Case{"2026-12-26", true, false, "2026-12-26"},
          Case{"2027-01-05", true, false, "2027-01-05"}, Case{"2026-12-25", false, false, "2026-12-26"},
          Case{"2026-12-25", true, true, "2026-12-26"}}) {
        SCOPED_TRACE(each.lastSession);
        // Written after the start, since starting the game updates the stored date itself.
        KeyValueStore::get().setString("LastSessionDate", each.lastSession);
        seedBonusDraw(each.drawWins);
        RewardsManager::Instance->CheckAndShowGemsBonus();
        EXPECT_EQ(game.wait(1).isShown("gems_bonus"), each.shown);
        EXPECT_EQ(game.stored("LastSessionDate"), each.storedAfter);
    }

    game.tap("gems_bonus.collect");
    EXPECT_FALSE(game.canTap("gems_bonus.collect"));
    // Closing after collecting must not pay a second time.
    RewardsManager::Instance->OnGemsBonusDialogCloseClick();
    EXPECT_EQ(game.stored("gems_count"), "25");
}

} // namespace
