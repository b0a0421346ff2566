/*
 * Plays whole games while a FullDisk object makes saving fail, and checks when the player is told
 * and what a restart finds. The disk counts as full for as long as the optional holds its object,
 * so reset and emplace switch the failure off and on.
 */
#include "progression/CurrencyManager.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Game.h"

namespace {

constexpr char notSaved[] =
    "The disk is full, so your progress is not being saved. It will be saved again as soon as there is room.";

bool toldNotSaved(Game& game) {
    return game.isShown("toast") && game.text("toast.text") == notSaved;
}

/// Statistics, winnings and wallet, as the store holds them.
std::map<std::string, std::string> progress(const Game& game) {
    std::map<std::string, std::string> values;
    for (const char* key : {"TOTAL_MONEY_WIN_LONG", "QUESTION_COUNT", "CORRECT_ANSWERS_COUNT", "WRONG_ANSWERS_COUNT",
                            "GAMES_PLAYED", "WINS", "LAST_IQ", "GAMES_ARRAY", "gems_count", "USER_USED_GEMS_KEY"})
        values[key] = game.stored(key);
    return values;
}

TEST(SavingNotice, ADiskThatFillsDuringAGameIsToldOnceAndTheNextStartFindsTheLastMomentSaved) {
    Game game;
    game.startClassic().answerCorrectly(3).walkAway().tap("end.skip_bonus").tap("end.exit");
    game.startClassic().answerCorrectly(2);
    const auto saved = progress(game);

    std::optional<FullDisk> full(std::in_place);
    game.tap("game.lifeline.fifty_fifty").wait(0.5);
    EXPECT_TRUE(toldNotSaved(game));
    game.answerCorrectly(3).walkAway().tap("end.skip_bonus").tap("end.exit").waitFor("menu.play");
    EXPECT_FALSE(game.isShown("toast")) << "told once";
    // Progress must have moved on in the running game, or the comparison after the restart would
    // prove nothing.
    ASSERT_NE(progress(game), saved);

    // The disk is freed from inside the restart. Freed earlier, the running game could still save
    // its newer progress.
    game.restart([&] { full.reset(); });
    EXPECT_EQ(progress(game), saved);
    EXPECT_FALSE(game.isShown("toast"));
}

TEST(SavingNotice, ItIsToldAgainOnlyAfterASaveHasWorkedAndAnotherFails) {
    Game game;
    const auto change = [&] {
        CurrencyManager::Instance->AddGems(1);
        return toldNotSaved(game.wait(0.5));
    };
    std::optional<FullDisk> full(std::in_place);
    EXPECT_TRUE(change());
    // Gives the first toast time to go, so that one seen afterwards would be a new one.
    game.wait(5);
    EXPECT_FALSE(change()) << "still failing";

    full.reset();
    EXPECT_FALSE(change());
    full.emplace();
    EXPECT_TRUE(change());
    full.reset();
    game.wait(5);
    // Gems added while saving failed are not lost: once there is room, the balance with all four
    // additions is stored.
    EXPECT_EQ(game.restart().stored("gems_count"), "24");
}

} // namespace
