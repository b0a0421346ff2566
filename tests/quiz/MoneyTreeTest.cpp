/*
 * Checks how the money tree is coloured, opened, skipped and reset as a player climbs. The ladder
 * helper turns the blocks on screen into one string, from the lowest prize up, so an expectation
 * shows the whole tree at once. The climb helper answers correctly and stops with the panel open,
 * which lets a test look at or disturb the animation before the next question.
 */
#include "platform/engine/Bus.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "tests/support/Game.h"

namespace {

/// A letter for each block below the top prize: Green, Blue, Yellow, or a dot for grey. A burning one is in brackets.
std::string ladder() {
    const std::pair<const char*, char> looks[] = {{"green", 'G'}, {"blue", 'B'}, {"yellow", 'Y'}, {"gray", '.'}};
    std::string blocks;
    for (int i = 0; i < 14; ++i) {
        const Node block = Scene::get().node("money_tree.block." + std::to_string(i));
        // A block whose plate matches none of the four sprites adds nothing, so the string comes
        // out shorter and the comparison fails.
        for (const auto& [colour, letter] : looks)
            if (block.child<Image>("plate").sprite() == Sprite::named(std::string("game/block_") + colour))
                blocks += block.child("fire_left").activeSelf() ? std::string{'[', letter, ']'} : std::string{letter};
    }
    return blocks;
}

/// Stops as the panel opens.
void climb(Game& game) {
    game.tap(game.correctAnswer()).tap("after_answer.continue").waitFor("money_tree.close");
}

} // namespace

TEST(MoneyTree, RevealsItsTiersAsThePlayerReachesThem) {
    Game game;
    game.startClassic().wait(1);
    EXPECT_EQ(ladder(), "[B].............");
    EXPECT_EQ(game.text("money_tree.block.0.prize"), "500");
    EXPECT_EQ(game.text("money_tree.block.14.prize"), "1.000.000");

    climb(game);
    game.wait(1);
    // While the panel plays, the block just won burns yellow and the first tier up to block 4 is
    // revealed. The next line of the ladder shows the same climb finished: block 0 is green and
    // the fire is on block 1.
    EXPECT_EQ(ladder(), "[Y]BBBY.........");
    game.waitForQuestion();
    EXPECT_EQ(ladder(), "G[B]BBY.........");
    EXPECT_EQ(game.text("game.money.amount"), "1.000");

    game.answerCorrectly(3);
    EXPECT_EQ(ladder(), "GGGG[Y].........");
    // Passing block 4, the last of its tier, reveals blocks 5 to 9 in the same way.
    game.answerCorrectly();
    EXPECT_EQ(ladder(), "GGGGG[B]BBBY....");
    game.answerCorrectly(5);
    EXPECT_EQ(ladder(), "GGGGGGGGGG[B]BBB");
    // Fourteen correct answers lead to level 15, so the blocks in the string are all behind the
    // player. The top prize is outside it and is checked on its own.
    game.answerCorrectly(4);
    EXPECT_EQ(ladder(), "GGGGGGGGGGGGGG");
    EXPECT_FALSE(Scene::get().node("money_tree.block.14.fire_left").activeSelf());
}

TEST(MoneyTree, ATapSkipsThePanelAndTheGameMovesOnOnce) {
    Game game;
    climb(game.startClassic());
    EXPECT_TRUE(game.isShown("money_tree.skip_hint"));
    game.tap("money_tree.anywhere");
    EXPECT_FALSE(game.canTap("money_tree.anywhere"));
    // The extra four seconds give the skipped panel time to finish on its own. If that moved the
    // game on again, the level would be 3.
    game.waitForQuestion().wait(4);

    EXPECT_EQ(GameManager::Instance->current_lvl, 2);
    EXPECT_EQ(ladder(), "G[B]BBY.........");
}

TEST(MoneyTree, OpenedByHandItCoversTheQuestionUntilTheBackKey) {
    Game game({.remote = {{"show_money_tree_in_answer_animation", false}}});
    game.startClassic().answerCorrectly(2).tap("game.ladder").wait(5);
    EXPECT_EQ(ladder(), "[B]G[.]...........");
    EXPECT_TRUE(game.isShown("money_tree.close_hint"));
    EXPECT_FALSE(game.canTap(game.correctAnswer()));

    game.back();
    // The back key must close only the panel; the same press must not go on to offer walking away.
    game.waitFor(game.correctAnswer());
    EXPECT_FALSE(game.isShown("walk_away"));
}

TEST(MoneyTree, AMistakeInNoLosingStepsDownButNotBelowTheStart) {
    Game game;
    // Three mistakes on level 1 have nothing to step down to, so the level stays 1.
    game.startNoLosing().answerWrongly(3);
    EXPECT_EQ(GameManager::Instance->current_lvl, 1);

    // Five correct answers lead to level 6 and the mistake back to 5. The second tier stays
    // revealed although the fire returns to block 4.
    game.answerCorrectly(5).answerWrongly();
    EXPECT_EQ(ladder(), "GGGG[Y]BBBBY....");
    EXPECT_EQ(GameManager::Instance->current_lvl, 5);
    EXPECT_EQ(game.text("game.money.amount"), "5.000");
}

TEST(MoneyTree, ANewGameStartsAtTheFootEvenInMidClimb) {
    // With gems off the game starts from inside the message that clears the ladder.
    Game game({.remote = {{"enable_gems_inapp_update", false}}});
    // Stops 0.45 seconds into the panel, with steps of the climb still to come. The four seconds
    // after the broadcast would let them spoil the new ladder.
    game.startClassic().tap(game.correctAnswer()).waitFor("money_tree.close").wait(0.45);
    Bus::broadcast(GameEvent::NEW_GAME);
    game.wait(4);

    EXPECT_EQ(ladder(), "[B].............");
    EXPECT_EQ(game.text("game.money.amount"), "500");
    EXPECT_TRUE(game.canTap(game.correctAnswer()));
}
