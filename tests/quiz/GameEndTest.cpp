/*
 * Checks how a game ends: the prize that is shown and stored, the bonus draw that multiplies it,
 * and the popups that must go when the game does. Most tests skip the play by setting the level by
 * hand and broadcasting the ending's message, then read the end screen and the stored total. The
 * plain prize is stored as soon as the game ends, and a drawn bonus raises that total later, so
 * the order of reads and waits matters throughout.
 */
#include "foundation/PrefsController.h"
#include "platform/engine/Bus.h"
#include "platform/engine/Random.h"
#include "quiz/GameDialogManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "tests/support/Game.h"

namespace {

// The level must be set before the broadcast, since the prize follows from it: walking away at
// level 3 pays 1,000, the prize of level 2. The second gives the end screen time to appear.
void endAt(Game& game, int level, const char* message) {
    GameManager::Instance->current_lvl = level;
    Bus::broadcast(message);
    game.wait(1);
}

// Tries seeds until the first roll gives the wanted multiplier, then sows that seed again so that
// the draw repeats the roll. Nothing else may take a random number in between. The multiplier must
// be one that multiplierForRoll can return, or the search never ends.
void draw(Game& game, int multiplier) {
    game.waitFor("end.draw_bonus");
    std::uint64_t seed = 0;
    do
        Random::seed(++seed);
    while (GameDialogManager::multiplierForRoll(Random::range(0, 100)) != multiplier);
    Random::seed(seed);
    game.Driver::tap("end.draw_bonus");
}

// A key that was never stored reads as empty text, which atol turns into 0.
long count(const Game& game, const std::string& key) {
    return std::atol(game.stored(key).c_str());
}

TEST(PrizeBonus, OddsAreAsPrinted) {
    // Both ends of each band are listed. The bands are 41, 25, 15, 10, 6 and 3 rolls wide, 100
    // together.
    for (const auto& [roll, multiplier] : {std::pair{0, 2},
                                           {40, 2},
                                           {41, 5},
                                           {65, 5},
                                           {66, 10},
                                           {80, 10},
                                           {81, 20},
                                           {90, 20},
                                           {91, 50},
                                           {96, 50},
                                           {97, 100},
                                           {99, 100}})
        EXPECT_EQ(GameDialogManager::multiplierForRoll(roll), multiplier) << roll;
}

TEST(GameEnd, EveryEndingPaysWhatItShowsAndOffersAWayOn) {
    struct Ending {
        const char* message;
        int level;
        long prize;
        bool bonus;
        const char* button;
        bool cup;
    };
    // In one run, so that each meets whatever the one before it left behind.
    const Ending endings[] = {
        {GameEvent::GAME_LOSE, 6, 5'000, true, "end.mistake", false},
        {GameEvent::GAME_LOSE, 5, 0, false, "end.mistake", false},
        {GameEvent::GAME_WON, 15, 1'000'000, true, "end.share", true},
        {GameEvent::GAME_SAVE_MONEY, 1, 0, false, "end.mistake", false},
        {GameEvent::GAME_SAVE_MONEY, 3, 1'000, true, "end.share", false},
        {GameEvent::NO_LOSE_GAME_END, 1, 0, true, "end.mistake", false},
        {GameEvent::NO_LOSE_GAME_END, 16, 1'000'000, true, "end.share", true},
    };
    Game game;
    PrefsController::playerRatedApp();
    long winnings = 0;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(std::string(ending.message) + " at " + std::to_string(ending.level));
        endAt(game.startClassic(), ending.level, ending.message);

        // The running sum grows inside the macro, which evaluates its arguments once.
        EXPECT_EQ(count(game, "TOTAL_MONEY_WIN_LONG"), winnings += ending.prize);
        EXPECT_EQ(game.isShown("end.prize"), ending.prize > 0);
        EXPECT_EQ(game.isShown("end.cup"), ending.cup);
        // Confetti goes by the level and not by the cup: the no-lose ending at 16 has a cup but no
        // confetti.
        EXPECT_EQ(game.isShown("end.confetti"), ending.level == 15);
        ASSERT_EQ(game.canTap("end.skip_bonus"), ending.bonus);
        if (ending.bonus)
            game.tap("end.skip_bonus").wait(1);
        EXPECT_TRUE(game.canTap(ending.button));
        EXPECT_TRUE(game.canTap(ending.cup ? "end.play_again_won" : "end.play_again"));
        game.tap("end.exit");
    }
    // Nothing more is paid on the way out. The two wins are the endings with a cup, the two wrong
    // answers the GAME_LOSE ones.
    EXPECT_EQ(count(game, "TOTAL_MONEY_WIN_LONG"), winnings);
    EXPECT_EQ(count(game, "WINS"), 2);
    EXPECT_EQ(count(game, "WRONG_ANSWERS_COUNT"), 2);
}

TEST(PrizeBonus, IsDrawnOnceAndCountsUpToTheExactTotal) {
    Game game;
    game.startClassic().answerCorrectly().walkAway().wait(1);
    EXPECT_EQ(game.text("end.caption"), "Correct answers: 1");

    draw(game, 5);
    // The new total, 500 x 5, is known at once, but the stored one stays at 500 while the draw is
    // running.
    EXPECT_EQ(GameDialogManager::Instance->GetWinningMoney(), "2500");
    EXPECT_FALSE(game.canTap("end.skip_bonus"));
    // Called directly, past the buttons: neither a second draw nor a skip may disturb the one in
    // progress.
    GameDialogManager::Instance->ClickPrize();
    GameDialogManager::Instance->SkipBonus();
    EXPECT_EQ(game.wait(1.8).stored("TOTAL_MONEY_WIN_LONG"), "500");
    EXPECT_EQ(Scene::get().graphic("end.pin.1").color(), Scene::get().color("gold"));

    game.waitFor("end.exit");
    EXPECT_EQ(game.text("end.prize"), "2.500");
    game.tap("end.exit");
    EXPECT_EQ(game.analytics.named("prize_bonus"), (std::vector<FakeAnalytics::Parameters>{{{"bonus", "5"}}}));
    EXPECT_EQ(game.restart().stored("TOTAL_MONEY_WIN_LONG"), "2500");
}

TEST(PrizeBonus, ADrawCutShortByANewGameIsPaidAndLeavesThatGameAlone) {
    Game game;
    endAt(game.startClassic(), 6, GameEvent::GAME_SAVE_MONEY);
    draw(game, 10);
    game.wait(0.5);
    // Half a second into the draw, the new game must settle it at once: 5,000 x 10.
    Bus::broadcast(GameEvent::NEW_GAME);
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "50000");

    endAt(game.waitForQuestion(), 2, GameEvent::GAME_SAVE_MONEY);
    // Long enough for anything left of the old draw to show up in the second game's prize or
    // total.
    game.wait(4);
    EXPECT_EQ(game.text("end.prize"), "500");
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "50500");

    game.tap("end.skip_bonus").tap("end.play_again");
    EXPECT_EQ(game.analytics.named("prize_bonus").back(), (FakeAnalytics::Parameters{{"bonus", "cancelled"}}));
}

TEST(HintPopups, CloseByTheirButtonAndGoWithTheGame) {
    Game game({.remote = {{"enable_use_lifeline_popup", true}}});
    game.startClassic().answerCorrectly().tap("use_lifeline.ok");
    EXPECT_TRUE(game.canTap(game.correctAnswer()));

    // Opened directly and left open, so that only the exit can close it.
    GameDialogManager::Instance->ShowTryAgainDialog(true);
    Bus::broadcast(GameEvent::GAME_EXIT);
    EXPECT_FALSE(game.isShown("try_again"));
}

} // namespace
