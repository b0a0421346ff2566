/*
 * Plays whole games through the test driver: both modes, mistakes, the ladder panel, walking away,
 * the timer and leaving in mid-game. Progress is read from GameManager, the scene, the stored
 * values and the analytics, which have to agree with each other. Remote settings and stored
 * preferences go in when a Game is built, and everything after that depends on game time, so many
 * waits sit just before or just after a deadline. Several tests let extra time pass at the end, to
 * catch a delayed step that would move the game on or pay a second time.
 */
#include "foundation/LanguageManager.h"
#include "platform/engine/Time.h"
#include "quiz/AnswerButton.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/QuestionsManager.h"
#include "tests/support/Game.h"

namespace {

using Parameters = FakeAnalytics::Parameters;

int level() {
    return GameManager::Instance->current_lvl;
}

bool isPlaying() {
    return GameManager::Instance->CURRENT_GAME_END_STATE == GAME_END_STATE::PLAYER_PLAY_NOW;
}

/// The pins in order: correct (+), wrong (x), current (?) or still ahead (.).
std::string pins() {
    // Reads the sprite of each pin, so the row shows what the player sees and not what GameManager
    // holds. The result is always fifteen characters long.
    std::string row;
    for (int i = 0; i < 15; ++i) {
        const std::string path = Scene::get().image("game.pin." + std::to_string(i)).sprite().path();
        const auto is = [&](const char* kind) { return path.find(kind) != std::string::npos; };
        row += is("pin_correct") ? '+' : is("pin_wrong") ? 'x' : is("pin_current") ? '?' : '.';
    }
    return row;
}

// Sets how many mistakes a game forgives. A value below one still forgives one, as a test further
// down shows.
GameSetup withFreeContinues(int count) {
    return {.remote = {{"count_to_show_lose_ad_dialogue_in_one_game", count}}};
}

} // namespace

TEST(ClassicGame, FifteenCorrectAnswersWinAMillionThatSurvivesARestart) {
    Game game;
    game.startClassic().answerCorrectly(14);
    // The amount on screen is what the current question is worth, so it reads a million before the
    // last answer is given.
    EXPECT_EQ(game.text("game.money.amount"), "1.000.000");
    game.answerCorrectly().waitFor("end.skip_bonus");

    EXPECT_EQ(game.text("end.prize"), "1.000.000");
    const Parameters expected{{"result", "win"},
                              {"level", 15},
                              {"lifelines_used", 0},
                              {"game_mode", "Classic"},
                              {"connection_status", "online"}};
    // Comparing the whole list also proves that the event was sent once.
    EXPECT_EQ(game.analytics.named("game_end"), std::vector{expected});
    EXPECT_EQ(game.restart().stored("TOTAL_MONEY_WIN_LONG"), "1000000");
    EXPECT_EQ(game.stored("QUESTION_COUNT"), "15");
}

TEST(ClassicGame, CategoriesComeAfterTheFourthAndNinthQuestion) {
    for (const bool onFifteenth : {false, true}) {
        Game game({.remote = {{"enable_categories_on_15th", onFifteenth}}});
        game.startClassic();
        std::vector<int> headed;
        // Looks before each answer, so level 1 is included. The raw text is read because the
        // heading is recognised by its colour tag.
        for (; isPlaying(); game.answerCorrectly())
            if (Scene::get().text("game.question").text().starts_with("<color="))
                headed.push_back(level());
        EXPECT_EQ(headed, (onFifteenth ? std::vector{1, 5, 10, 15} : std::vector{1, 5, 10}));
    }
}

TEST(ClassicGame, TheGlowAndTheShineGrowWithTheLevelAndATapPutsTheGlowOut) {
    Game game;
    // Fetched once, before the game starts, and read again after each stage.
    const Image glow = Scene::get().image("game.glow");
    game.startClassic().answerCorrectly(4).wait(5);
    EXPECT_EQ(glow.alpha(), 0);

    // The glow is still out at level 5 and lights from level 6. Green falls from 0.66 to 0.37 by
    // level 11, which turns the colour redder.
    game.answerCorrectly().wait(5);
    EXPECT_NEAR(glow.alpha(), 0.45, 0.001);
    EXPECT_NEAR(glow.color().g, 0.66, 0.001);
    EXPECT_NEAR(Scene::get().image("game.money.shine").alpha(), 0.4, 0.001);

    game.answerCorrectly(5);
    EXPECT_NEAR(glow.color().g, 0.37, 0.001);
    // The five-second fade is still running at this tap.
    game.answerWrongly().wait(5);
    EXPECT_EQ(glow.alpha(), 0);
}

TEST(ClassicGame, EveryDifficultyPlaysInBothModesWithAndWithoutGems) {
    for (const bool gems : {true, false}) {
        Game game({.remote = {{"enable_gems_inapp_update", gems}}});
        // Starts from zero with each new Game, while the ten games inside share one stored total
        // that ends at 50,000.
        int winnings = 0;
        for (int difficulty = 0; difficulty < 5; ++difficulty)
            for (const bool noLosing : {false, true}) {
                KeyValueStore::get().setInt("GAME_DIFFICULTY", difficulty);
                (noLosing ? game.startNoLosing() : game.startClassic()).answerWrongly().answerCorrectly(5).walkAway();
                game.tap("end.skip_bonus").tap("end.exit");
                ASSERT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), std::to_string(winnings += 5000));
                // A request for a rating, or the like.
                if (!game.wait(1).canTap("menu.play"))
                    game.back();
            }
    }
}

TEST(PlayingAgain, StartsAtTheFootAndReportsWhetherTheLastGameWasWon) {
    Game game;
    game.startClassic().answerCorrectly(2).walkAway().tap("end.skip_bonus").tap("end.play_again").waitForQuestion();
    EXPECT_EQ(game.text("game.money.amount"), "500");
    game.answerCorrectly(15).tap("end.skip_bonus").tap("end.play_again_won").wait(1);

    EXPECT_EQ(level(), 1);
    // The game just begun counts as the third.
    EXPECT_EQ(game.stored("GAMES_PLAYED"), "3");
    EXPECT_EQ(game.analytics.named("singleplayer_new_game").back(), (Parameters{{"action", "play_again_after_win"}}));
}

TEST(AnswerRound, AnswersAppearInTurnAndTakeOneTap) {
    Game game({.remote = {{"game_animations_speed", "1.3"}}});
    game.tap("menu.play").tap("category.card.0");
    game.waitUntil([&] { return game.isShown("game.answer.0"); });
    const double first = Time::now();
    EXPECT_FALSE(game.canTap("game.answer.0"));
    game.waitUntil([&] { return game.isShown("game.answer.3"); });
    // Three gaps of 0.1 seconds, sped up 1.3 times, make about 0.23 seconds. Each end is noticed
    // on a frame, hence the leeway of two frames.
    EXPECT_NEAR(Time::now() - first, 3 * 0.1 / 1.3, 2 * Game::frameSeconds);

    game.tap(game.correctAnswer());
    // One tap locks the other answers and the way out together, so a second tap in the same round
    // has no effect.
    EXPECT_FALSE(game.canTap("game.answer.0") || game.canTap("game.answer.1") || game.canTap("game.walk_away"));
}

TEST(AnswerRound, ARemovedAnswerCannotBeTappedWhileItFades) {
    Game game;
    game.startClassic().wait(1);
    const std::string removed = game.wrongAnswer();
    const Animator animator = Scene::get().animator(removed + ".animator");
    // The message takes two animators, and the same one fills both places, so a single answer
    // fades.
    Bus::broadcast(GameEvent::FLASH_HIHT, animator, animator);
    // One frame is enough to start the fade but not to finish it, which is the moment being
    // tested.
    game.frame();

    EXPECT_TRUE(game.isShown(removed));
    EXPECT_FALSE(game.canTap(removed));
}

TEST(AnswerRound, AllFourAnswersShareOneSizeAndNothingIsCutInEitherDirection) {
    for (const bool arabic : {false, true}) {
        // The timer is switched on so that the layout is checked with it on screen.
        Game game({.stored = {{"language", arabic ? "Arabic" : "English"}, {"SETTINGS_TIMER", 1}}});
        ASSERT_EQ(LanguageManager::Instance->IsArabian(), arabic);
        // Arabic answers are drawn in a text field of their own, so the name depends on the
        // language.
        const auto field = [&](int i) { return "game.answer." + std::to_string(i) + (arabic ? ".rtl_text" : ".text"); };
        for (game.startClassic(); isPlaying(); game.answerCorrectly()) {
            game.wait(0.5);
            EXPECT_EQ(game.dump().clipped, std::vector<std::string>{}) << game.text("game.question");
            for (int i = 1; i < 4; ++i) {
                EXPECT_TRUE(game.isShown(field(i)));
                EXPECT_EQ(Scene::get().text(field(i)).fontSize(), Scene::get().text(field(0)).fontSize());
            }
        }
    }
}

TEST(AnswerRound, AWrongTapMayGetASecondChanceThreeTimesInAll) {
    // With 99 forgiven mistakes the game outlasts all sixteen wrong taps, so what runs out is the
    // second chances.
    GameSetup setup = withFreeContinues(99);
    setup.remote.emplace_back("enable_try_again_popup", true);
    Game game(setup);
    game.startClassic();

    int secondChances = 0;
    for (int i = 0; i < 16; ++i) {
        game.waitFor(game.correctAnswer());
        game.tap(game.wrongAnswer());
        // Answers that still take taps straight after a wrong one mean that a second chance was
        // given. Otherwise the round is closed and the next question follows.
        if (Scene::get().button("game.answer.0").interactable()) {
            ++secondChances;
            game.tap("try_again.ok");
        }
        game.waitForQuestion();
    }
    EXPECT_EQ(secondChances, 3);
}

TEST(AnswerRound, ThePollCutsItsRunningPercentageAndEndsOnTheExactShare) {
    Game game;
    game.startClassic();
    const AnswerButton& answer = Scene::get().component<AnswerButton>("game.answer.0.animator");
    std::string shown;
    for (int step = 0; step < 10; ++step) {
        answer.SetStatistic(0.04f);
        shown += game.text("game.answer.0.poll_percent");
    }
    // Ten steps of 0.04 are added up as floats and cut, not rounded. The fifth sum falls just
    // short of 0.2 and shows 19%, the tenth shows 39%, so the exact share has to be set at the
    // end.
    EXPECT_EQ(shown, "4%8%12%16%19%23%27%31%35%39%");
    answer.SetTotalTextStatistic(0.4f);
    EXPECT_EQ(game.text("game.answer.0.poll_percent"), "40%");

    answer.ResetStatistic();
    EXPECT_FALSE(game.isShown("game.answer.0.poll_percent"));
}

TEST(Mistakes, TheThirdOneLosesAClassicGameAndIsCountedOnce) {
    Game game;
    game.startClassic().answerCorrectly(5);
    const std::string missed = game.text("game.question");
    game.answerWrongly(2);
    EXPECT_EQ(level(), 6);
    // A forgiven mistake keeps the level but brings another question.
    EXPECT_NE(game.text("game.question"), missed);
    // Forgiven mistakes are not stored; the third one, which ends the game, is stored as 1 and not
    // as 3.
    EXPECT_EQ(game.stored("WRONG_ANSWERS_COUNT"), "");

    game.answerWrongly();
    EXPECT_EQ(game.text("end.caption"), "Correct answers: 5") << "eight questions were asked, five answered right";
    EXPECT_EQ(game.text("end.prize"), "5.000");
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "5000");
    EXPECT_EQ(game.stored("WRONG_ANSWERS_COUNT"), "1");
}

TEST(Mistakes, EveryGameForgivesAtLeastOne) {
    // A setting of -3 must behave like 1: the first mistake is forgiven and the second ends the
    // game.
    for (const int freeContinues : {1, -3}) {
        Game game(withFreeContinues(freeContinues));
        EXPECT_TRUE((game.startClassic().answerWrongly(), isPlaying()));
        EXPECT_FALSE((game.answerWrongly(), isPlaying()));

        // The allowance has to be renewed for the next game, or this mistake would end it.
        game.tap("end.play_again").waitForQuestion().answerWrongly();
        EXPECT_TRUE(isPlaying());
    }
}

TEST(NoLosingGame, LaterMistakesStepBackAndFifteenCountedQuestionsEndIt) {
    Game game;
    // Two mistakes are forgiven without a pin. The third gets the first x, but level 1 has nothing
    // below it to step back to.
    game.startNoLosing().answerWrongly(3);
    EXPECT_EQ(level(), 1);
    game.answerCorrectly(6).answerWrongly();
    // Six correct answers lead from level 1 to 7, and the mistake goes back to 6. Eight pins are
    // used, so the ninth is current.
    EXPECT_EQ(level(), 6);
    EXPECT_EQ(pins(), "x++++++x?......");

    game.answerCorrectly(6).answerWrongly();
    // Pins count questions, not levels: 1 + 6 + 1 + 6 + 1 makes fifteen, and the game ends
    // although the level is well below that.
    EXPECT_EQ(pins(), "x++++++x++++++x");
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "25000");
    // Five mistakes were made, but the two forgiven ones are left out.
    EXPECT_EQ(game.stored("WRONG_ANSWERS_COUNT"), "3");
}

TEST(NoLosingGame, AForgivenMistakeOnTheLastQuestionStillLeavesTheMillion) {
    Game game;
    game.startNoLosing().answerCorrectly(14).answerWrongly();
    ASSERT_TRUE(isPlaying());
    game.answerCorrectly();

    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "1000000");
    // A no-losing game reports "end" even with the million won, where a classic one reports "win".
    EXPECT_EQ(game.analytics.named("game_end").at(0).at("result"), Parameters::mapped_type("end"));
}

TEST(LadderPanel, MovesTheGameOnOnceWhetherItIsWaitedOutOrTappedAway) {
    // The value is the time in seconds that the panel stays open: still there after 1.9, gone
    // after 2.1.
    Game game({.remote = {{"disable_after_answer_dialog", 2}}});
    const auto isOpen = [] { return Scene::get().animator("money_tree").getBool("open"); };
    game.startClassic();
    game.tap(game.correctAnswer()).waitUntil(isOpen).wait(1.9);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(game.isShown("money_tree.won_title"));
    game.wait(0.2);
    EXPECT_FALSE(isOpen());

    game.waitForQuestion();
    game.tap(game.correctAnswer()).waitUntil(isOpen).tap("money_tree.close").wait(0.5);
    EXPECT_EQ(level(), 3);
    // Outlasts the two seconds the panel would have stayed. If tapping it away left that wait
    // running, the level would go up again.
    game.wait(5);
    EXPECT_EQ(level(), 3);
    EXPECT_FALSE(isOpen());
    // Opened from the button there is no win to announce, so the title has to be hidden again.
    EXPECT_FALSE(game.tap("game.ladder").wait(0.5).isShown("money_tree.won_title"));
}

TEST(WalkingAway, PaysTheLastLevelPassedOnce) {
    Game game;
    // At level 4 the prize is that of level 3. After one more answer the same dialog pays 3,000
    // for level 4.
    game.startClassic().answerCorrectly(3).tap("game.walk_away");
    EXPECT_EQ(game.text("walk_away.prize"), "2.000");
    game.tap("walk_away.cancel");
    EXPECT_FALSE(game.canTap("walk_away.confirm"));

    game.answerCorrectly().tap("game.walk_away").wait(1).tap("walk_away.confirm");
    // Both buttons go dead with the first tap, so the prize cannot be paid twice while the dialog
    // closes.
    EXPECT_FALSE(game.canTap("walk_away.confirm") || game.canTap("walk_away.cancel"));
    EXPECT_EQ(game.stored("TOTAL_MONEY_WIN_LONG"), "3000");
    ASSERT_EQ(game.analytics.named("game_end").size(), 1u);
    EXPECT_EQ(game.analytics.named("game_end")[0].at("result"), Parameters::mapped_type("took_money"));
}

TEST(WalkingAway, TheBackKeyOffersItOnlyWhileAQuestionWaits) {
    Game game;
    const auto backOpensIt = [&] {
        game.back();
        // The dialog needs a moment to open or close, so looking right after the key would show
        // the state before it.
        return game.wait(0.6).isShown("walk_away");
    };
    game.tap("menu.play");
    EXPECT_FALSE(backOpensIt()) << "over the categories";
    game.waitForQuestion().wait(1);
    EXPECT_TRUE(backOpensIt());
    EXPECT_FALSE(backOpensIt()) << "a second press closes it";

    game.tap("game.ladder").wait(1);
    EXPECT_FALSE(backOpensIt()) << "over the ladder";
    game.tap(game.correctAnswer());
    EXPECT_FALSE(backOpensIt()) << "during the verdict";
    // None of these presses may fall through and quit the app.
    EXPECT_FALSE(game.hasQuit());
}

TEST(AnswerTimer, WarnsTicksAndCountsATimeOutAsAMistake) {
    GameSetup setup = withFreeContinues(1);
    setup.stored = {{"SETTINGS_TIMER", 1}};
    Game game(setup);
    const Image ring = Scene::get().image("game.timer.ring");
    // After 23.5 of 30 seconds, 6.5 are left. The label rounds up to 7, while the ring is measured
    // against 31 and stands at about 0.21.
    game.startClassic().wait(23.5);
    EXPECT_EQ(game.text("game.timer.seconds"), "7");
    EXPECT_NEAR(ring.fillAmount(), 6.5 / 31, 0.002);

    // Cleared here so that the list holds just the sounds of the final seconds.
    game.audio.effects.clear();
    game.wait(6.6);
    EXPECT_EQ(game.text("game.timer.seconds"), "0");
    EXPECT_EQ(ring.color(), Scene::get().color("wrong"));
    EXPECT_EQ(game.audio.effects,
              (std::vector<std::string>{"time_out", "time_tick", "time_tick", "time_tick", "time_tick", "fail"}));

    game.waitForQuestion();
    EXPECT_EQ(game.text("game.timer.seconds"), "30");
    EXPECT_EQ(ring.color(), Scene::get().color("sky"));
    // One mistake is forgiven, and the first time-out used it up, so the second loses the game.
    game.wait(31).waitForQuestion();
    EXPECT_EQ(GameManager::Instance->CURRENT_GAME_END_STATE, GAME_END_STATE::GAME_LOSE);
}

TEST(AnswerTimer, IsHeldByTheWalkAwayDialogAndAbsentWhenSwitchedOff) {
    {
        Game game({.stored = {{"SETTINGS_TIMER", 1}}});
        // The 40 seconds in the dialog must not count: 5.5 before and 1 after leave 23.5, shown as
        // 24. A timer that kept running would have ended the question long before.
        game.startClassic().wait(5.5).tap("game.walk_away").wait(40).tap("walk_away.cancel").wait(1);
        EXPECT_EQ(game.text("game.timer.seconds"), "24");
    }
    Game game;
    game.startClassic().wait(40);
    EXPECT_FALSE(game.isShown("game.timer"));
    EXPECT_TRUE(game.canTap(game.correctAnswer()));
}

// A link or a notification can take the player out of a game at any moment.
TEST(LeavingAGame, NothingOfItReachesTheMenuOrTheNextGame) {
    // One Game carries through all 24 combinations, so anything left over from one departure can
    // still upset the next. Panel and timer are both on, to have as many delayed steps pending as
    // possible.
    Game game({.remote = {{"disable_after_answer_dialog", 1}}, .stored = {{"SETTINGS_TIMER", 1}}});
    game.startClassic();
    for (const char* message : {GameEvent::NEW_GAME, GameEvent::GAME_EXIT})
        for (const bool correct : {true, false})
            for (const double seconds : {0.3, 1.5, 2.2, 3.0, 4.6, 6.8}) {
                // The delays spread the departure over the different stages after an answer.
                SCOPED_TRACE(testing::Message() << message << ", correct " << correct << ", after " << seconds);
                game.waitFor(game.correctAnswer());
                game.tap(correct ? game.correctAnswer() : game.wrongAnswer()).wait(seconds);
                Bus::broadcast(message);
                const std::string asked = game.stored("QUESTION_COUNT");
                // Longer than the longest delay above. A question asked in this time would come
                // from the game that was left, as the new one has yet to reach its first.
                game.wait(7);
                ASSERT_EQ(game.stored("QUESTION_COUNT"), asked);

                // Compares pointers and not text, which works because the list holds the constants
                // themselves. After an exit a game has to be started; after NEW_GAME one is
                // already on its way.
                message == GameEvent::GAME_EXIT ? game.startClassic() : game.waitForQuestion();
                ASSERT_EQ(level(), 1);
                ASSERT_EQ(QuestionsManager::Instance->all_answered_questions_in_game, 1);
            }
}
