/*
 * Plays quiz events from the events dialog to their end screen and checks that answers and spent
 * lifelines are kept per event, apart from ordinary games. QuizEvents supplies the event files and
 * must be set up before the Game that loads them. The helpers enter an event, leave it by its own
 * dialog and read the result, while the stored arrays show what carries over between sessions.
 */
#include "tests/support/Game.h"
#include "tests/support/QuizEvents.h"

namespace {

using Logged = std::vector<FakeAnalytics::Parameters>;

const std::string audience = "game.lifeline.audience", fiftyFifty = "game.lifeline.fifty_fifty",
                  expert = "game.lifeline.friend", change = "game.lifeline.change";

Game& play(Game& game) {
    if (!game.isShown("events"))
        game.tap("menu.events");
    return game.tap("events.event.1.play").waitForQuestion();
}

Game& leave(Game& game) {
    return game.tap("game.walk_away").tap("event_leave.confirm").waitFor("events.close");
}

// Adds up three booleans, giving 0 to 3. The extra wait lets the stars appear before they are
// counted.
int starsAtTheEnd(Game& game) {
    game.waitFor("event_end.exit").wait(2);
    return game.isShown("event_end.star.0") + game.isShown("event_end.star.1") + game.isShown("event_end.star.2");
}

// Gives the fill's width less the full 660, so 0 is a full bar and -660 an empty one. The widths
// expected below are 51 after one answer and 345 after fifteen: 30 plus 21 for each, which comes
// to 660 at thirty.
float barOffset() {
    return Scene::get().node("game.event.fill").size().x - 660;
}

} // namespace

TEST(EventGame, ResumesOverGamesAndRestartsEndsWithStarsAndCanBeReplayed) {
    QuizEvents files({"2026-01-01"});
    Game game;
    play(game);
    EXPECT_EQ(game.text("game.event.name"), "Quiz 1");
    EXPECT_FALSE(game.isShown("game.ladder") || game.isShown(change));
    EXPECT_FLOAT_EQ(barOffset(), -660);

    // More mistakes than an ordinary game forgives.
    game.tap(fiftyFifty).wait(1).answerCorrectly();
    EXPECT_NEAR(barOffset(), -609, 0.01);
    game.answerWrongly(4);
    EXPECT_EQ(game.text("game.question"), "Question 1.6");
    EXPECT_EQ(game.text("game.event.correct") + " " + game.text("game.event.wrong"), "1 4");
    EXPECT_EQ(Scene::get().image("game.event.fill").color(), Scene::get().color("wrong"));
    EXPECT_EQ(leave(game).text("events.event.1.progress.text"), "5/30");
    EXPECT_EQ(game.analytics.named("event_game_start"), Logged());

    play(game);
    EXPECT_EQ(game.text("game.question"), "Question 1.6");
    // The start is logged when a begun event is resumed; neither the first entry above nor the
    // replay at the end logs one.
    EXPECT_EQ(game.analytics.named("event_game_start"), (Logged{{{"id", "1"}}}));
    EXPECT_FALSE(game.canTap(fiftyFifty));
    EXPECT_NE(Scene::get().image(fiftyFifty + ".price.gem").sprite(), Sprite::named("items/gem")) << "greyed";
    game.tap(audience).answerCorrectly(10);

    play(game.restart());
    EXPECT_EQ(game.text("game.question"), "Question 1.16");
    EXPECT_EQ(game.text("game.event.progress"), "15/30");
    EXPECT_NEAR(barOffset(), -315, 0.01);
    EXPECT_FALSE(game.canTap(fiftyFifty) || game.canTap(audience));
    // Fifteen answers are stored, eleven of them correct. Eight wrong and seven correct ones fill
    // the thirty and make 18 correct, which earns two stars.
    game.tap(expert).tap("friend.pick.0").tap("friend.done").answerWrongly(8).answerCorrectly(7);

    EXPECT_EQ(starsAtTheEnd(game), 2);
    EXPECT_EQ(game.text("event_end.correct"), "18/30");
    EXPECT_FALSE(game.isShown("end"));
    const Logged ends = game.analytics.named("event_game_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(ends[0].at("correct_answers")), 18);
    // Three lifelines were spent over the whole event, but only the expert since the restart, and
    // the log counts just that one.
    EXPECT_EQ(std::get<std::int64_t>(ends[0].at("lifelines_used")), 1);

    game.tap("event_end.exit").waitFor("events.completed.header");
    game.analytics.events.clear();
    play(game);
    EXPECT_EQ(game.text("game.question"), "Question 1.1");
    EXPECT_TRUE(game.canTap(audience) && game.canTap(fiftyFifty) && game.canTap(expert));
    EXPECT_EQ(game.analytics.named("event_game_start"), Logged());
}

TEST(EventGame, TheLeaveDialogHoldsTheTimerAndATimeOutFillsTheLastSlot) {
    QuizEvents files({"2026-01-01"});
    Game game({.stored = {{"SETTINGS_TIMER", 1}}});
    QuizEvents::storeAnswers(1, 8, 21);
    play(game).wait(1).back();
    // Forty seconds would outlast the question's timer if it ran on. Progress still at 29/30 shows
    // that it stood still behind the dialog.
    EXPECT_TRUE(game.wait(40).canTap("event_leave.confirm"));
    EXPECT_FALSE(game.isShown("walk_away"));
    EXPECT_EQ(game.text("game.event.progress"), "29/30");

    game.back();
    game.waitFor(game.correctAnswer()).wait(35);
    // Once the dialog is gone the timer runs out and the thirtieth slot counts as not correct, so
    // the event ends at 8, one short of the first star.
    EXPECT_EQ(starsAtTheEnd(game), 0);
    EXPECT_EQ(game.text("event_end.correct"), "8/30");
}

TEST(EventGame, AnOrdinaryGameAfterwardsLeavesTheEventAlone) {
    QuizEvents files({"2026-01-01"});
    Game game;
    leave(play(game).tap(fiftyFifty)).tap("events.close").tap("menu.play").waitForQuestion();
    EXPECT_FALSE(game.isShown("game.event"));
    EXPECT_TRUE(game.canTap(fiftyFifty) && game.canTap(change) && game.canTap("game.ladder"));
    game.tap(audience).answerCorrectly().answerWrongly();

    // The slots stand for audience, fifty-fifty and expert in that order. Only the event's own
    // fifty-fifty is marked, though the ordinary game used the audience.
    EXPECT_EQ(StoredIntArray::GetIntArray("event_used_hints_1"), (std::vector{0, 1, 0}));
    EXPECT_EQ(StoredIntArray::GetIntArray(QuizEvents::answersKey(1), 0, 30), std::vector<int>(30));
}

TEST(EventGame, OddStoredArraysAndAShortQuestionListStayPlayable) {
    QuizEvents files({"2026-01-01"}, 1);
    Game game;
    // Both arrays have an unexpected length. Play begins at question 1 all the same, while the
    // lone hint is honoured and its array later grows to three slots.
    StoredIntArray::SetIntArray(QuizEvents::answersKey(1), {1, 0});
    StoredIntArray::SetIntArray("event_used_hints_1", {1});
    play(game);
    EXPECT_EQ(game.text("game.question"), "Question 1.1");
    EXPECT_FALSE(game.canTap(audience));
    game.tap(expert).tap("friend.pick.0").tap("friend.done").answerCorrectly();
    EXPECT_EQ(starsAtTheEnd(game), 3);
    EXPECT_EQ(StoredIntArray::GetIntArray("event_used_hints_1"), (std::vector{1, 0, 1}));

    StoredIntArray::SetIntArray(QuizEvents::answersKey(1), {});
    game.tap("event_end.exit").waitFor("events.completed.header");
    EXPECT_EQ(play(game).text("game.event.progress"), "0/30");
}

TEST(EventGame, TheNextGamesCategoryPickerShowsThatGamesLifelinesBehindIt) {
    QuizEvents files({"2026-01-01"});
    Game game;
    // The event leaves the fifty-fifty greyed, and the picker comes up before the next game's
    // first question, so the buttons must already be reset by then.
    leave(play(game).tap(fiftyFifty)).tap("events.close").tap("menu.play").waitFor("category.card.0");
    for (const std::string& lifeline : {audience, fiftyFifty, expert, change}) {
        SCOPED_TRACE(lifeline);
        EXPECT_TRUE(game.isShown(lifeline));
        EXPECT_FALSE(Scene::get().image(lifeline + ".icon").sprite().path().empty()) << "greyed";
        EXPECT_EQ(Scene::get().image(lifeline + ".price.gem").sprite(), Sprite::named("items/gem"));
    }
    EXPECT_TRUE(Scene::get().button(fiftyFifty).interactable()) << "dimmed";
}
