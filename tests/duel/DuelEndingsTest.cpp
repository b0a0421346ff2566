/*
 * Ends duels in different ways, by giving up, by silence, by a lost connection, by a pause and
 * after the last round, and checks which result is shown and what the record counts. Several tests
 * then hand the same game to a shared check, which plays part of another duel to find leftovers of
 * the first. That check needs the duel menu to be open and leaves its own duel unfinished. Times
 * are waits in the running game, so a test reads as a timeline.
 */
#include "duel/OnlineGameManager.h"
#include "tests/duel/Duel.h"

#include <gmock/gmock.h>

namespace {

constexpr char lostConnection[] = "The connection was lost,\nand the duel with it.";
constexpr char opponentLeft[] = "Your opponent has left. The duel is yours!";

/// From the duel menu: nothing of an earlier duel shows up in a new one.
void expectCleanNextDuel(Duel& game) {
    const std::string record = game.record();
    // Without this the count below would include events of the earlier duel.
    game.rooms.peerEvents.clear();
    game.meetAsMaster().playRound(true, 4).wait(3);
    EXPECT_EQ(OnlineGameManager::Instance->getScore(), "15 : 4");
    EXPECT_EQ(game.text("duel.ready"), "Get ready!\nRound 2");
    EXPECT_EQ(game.rooms.peerEvents.size(), 2);
    // With the round above this makes four, short of the ten that decide a duel, so the record has
    // to stay as it was.
    game.playRounds(3, true, 4);
    EXPECT_EQ(game.record(), record);
}

TEST(DuelEndings, GivingUpIsAskedOnlyWhileAnsweringAndCountsAsALoss) {
    Duel game;
    game.meetBot().back();
    EXPECT_FALSE(game.isShown("duel_give_up"));
    // The second back comes a second after the first, and no dialog may be left open by then.
    game.waitForAnswers().back();
    game.wait(1).back();
    EXPECT_FALSE(game.isShown("duel_give_up"));

    game.answer(false).waitForAnswers().tap("duel.give_up").tap("duel_give_up.confirm");
    EXPECT_FALSE(game.rooms.isInRoom());
    EXPECT_EQ(game.audio.playing[Audio::Group::Music], "");
    EXPECT_EQ(game.text("duel_menu.stats.ltr.losses"), "1");
    expectCleanNextDuel(game);
}

TEST(DuelEndings, AnOpponentWhoLeavesLosesAndTakesThePendingAnswerAlong) {
    Duel game({.stored = {{"CHALLENGE_LAST_DATE", "2026-12-26"},
                          {"CHALLENGE_CURRENT_ID", 3},
                          {"CHALLANGE_ACHIEVED", 3},
                          {"CHALLANGE_MULTIPLAYER_WINS", 2}}});
    game.meetAsMaster().answer(true).rooms.peerLeaves();
    game.waitFor("duel_win.exit", 1);
    EXPECT_EQ(game.text("duel_win.text"), opponentLeft);
    EXPECT_EQ(game.record(), "1:0");
    // The stored 2 belongs to an earlier challenge date, so this win starts again at 1 and doesn't
    // make it 3.
    EXPECT_EQ(game.stored("CHALLANGE_MULTIPLAYER_WINS"), "1");

    game.tap("duel_win.share").wait(1);
    EXPECT_THAT(game.text("share.text"), testing::HasSubstr("duelled Nora"));
    game.back();
    game.tap("duel_win.exit");
    expectCleanNextDuel(game);
}

TEST(DuelEndings, ASilentOpponentLosesOnceEvenWhenTheMenuIsClosedAfterwards) {
    Duel game;
    // Seconds since the answer: nothing is shown at 17.5, the waiting notice is there at 27.5, and
    // the win has to come by 29.
    game.meetAsMaster().answer(false).wait(3 + 14.5);
    EXPECT_FALSE(game.isShown("duel.waiting"));
    game.wait(10);
    EXPECT_TRUE(game.isShown("duel.waiting"));
    game.waitFor("duel_win.exit", 1.5);
    EXPECT_EQ(game.text("duel_win.text"), opponentLeft);

    // Closing the menu after the result must not count a second win.
    game.tap("duel_win.exit").tap("duel_menu.back").wait(1);
    EXPECT_EQ(game.record(), "1:0");
    game.tap("menu.duel");
    expectCleanNextDuel(game);
}

TEST(DuelEndings, AMasterWhoNeverAsksCountsAsSilent) {
    Duel game;
    // The peer is in the room but sends no question, so the game has 31 seconds to give up on it.
    game.meetAsGuest().waitFor("duel_win.exit", 5 + 25 + 1);
    EXPECT_EQ(game.record(), "1:0");
}

TEST(DuelEndings, ALostConnectionIsADefeatThatLeadsToTheMainMenu) {
    Duel game;
    game.meetAsMaster().waitForAnswers().back();
    // Set before the drop, so that the game can't get back in, and reset below for the next duel.
    game.rooms.isReachable = false;
    game.rooms.dropConnection();
    game.waitFor("duel_lose.exit", 1);
    EXPECT_EQ(game.text("duel_lose.text"), lostConnection);
    // The back above came while answering; its question must not stay on top of the result.
    EXPECT_FALSE(game.isShown("duel_give_up"));
    EXPECT_EQ(game.record(), "0:1");

    game.tap("duel_lose.exit").waitFor("menu.duel", 1);
    EXPECT_EQ(game.text("toast.text"), "Game servers unavailable. Try restart game.");
    game.rooms.isReachable = true;
    game.tap("menu.duel");
    expectCleanNextDuel(game);
}

TEST(DuelEndings, NothingInTheClosingPauseChangesTheResult) {
    const std::function<void(Duel&)> upsets[] = {
        [](Duel& game) { game.rooms.dropConnection(); },
        [](Duel& game) { game.rooms.peerLeaves(); },
        [](Duel& game) { game.pause(), game.wait(1).resume(); },
    };
    Duel game;
    // The record lives on through the loop, so it has to read "0:1", "0:2" and "0:3": one loss for
    // each duel, whatever the upset.
    for (int played = 1; const auto& upset : upsets) {
        game.meetAsMaster().playRounds(10, false, 1);
        upset(game);
        // The upset hits after the tenth round and before the result. The five extra seconds give
        // a second, wrong result time to appear.
        game.waitFor("duel_lose.exit", 4).wait(5);
        EXPECT_EQ(game.text("duel_lose.text"), "Your opponent scored more this time.");
        EXPECT_FALSE(game.isShown("duel_win"));
        EXPECT_EQ(game.record(), "0:" + std::to_string(played++));
        game.tap("duel_lose.exit");
    }
}

TEST(DuelEndings, AnInvitationWaitsForTheResultOfADecidedDuel) {
    Duel game;
    // The link opens before the result is shown. The win has to be stored all the same, and the
    // search for the invited room follows.
    game.meetAsMaster().playRounds(10, true, 1).link("corvantiske://redirect?room=AB12CD");
    game.waitFor("duel.cancel", 4);
    EXPECT_EQ(game.record(), "1:0");
}

TEST(DuelEndings, APauseLosesTheDuelWithoutCountingIt) {
    Duel game;
    game.meetAsMaster().answer(true).wait(20).pause();
    EXPECT_FALSE(game.rooms.isInRoom());
    game.wait(60).resume();
    game.waitFor("duel_lose.exit", 1);
    EXPECT_EQ(game.text("duel_lose.text"), lostConnection);
    // Unlike the lost connection above, which stores "0:1", a pause shows the defeat but leaves
    // the record alone.
    EXPECT_EQ(game.record(), "0:0");

    game.tap("duel_lose.exit").tap("menu.duel");
    expectCleanNextDuel(game);
}

} // namespace
