/*
 * Checks which bank and which level the question on screen was drawn from. Settings and statistics
 * are put in place before the Game is built, the test plays up to a level, and levelIn then looks
 * the displayed text up in a bank.
 */
#include "quiz/GameEvent.h"
#include "quiz/Parser.h"
#include "tests/support/Game.h"

#include <algorithm>

namespace {

constexpr int middle = 1;
constexpr int adaptive = 2;
constexpr int hard = 3;
constexpr int kids = 4;

/// The level of the question on screen in that bank; 0 when it is not from there.
int levelIn(const std::string& bank, const Game& game) {
    const Parser::Questions questions = Parser::getQuestionsArray(bank);
    const auto found = std::ranges::find(questions, game.text("game.question"), &Parser::Question::q);
    return found == questions.end() ? 0 : std::max(found->d, 1);
}

GameSetup withoutGems(int difficulty) {
    return {.remote = {{"enable_gems_inapp_update", false}}, .stored = {{"GAME_DIFFICULTY", difficulty}}};
}

} // namespace

TEST(QuestionSource, TheEasyBankServesTheFirstLevelsOfTheFirstGames) {
    Game game(withoutGems(middle));
    // Four correct answers lead to the fifth question, still an easy one; the sixth must come from
    // elsewhere.
    game.startClassic().answerCorrectly(4);
    EXPECT_NE(levelIn("easy_en", game), 0);
    EXPECT_EQ(levelIn("easy_en", game.answerCorrectly()), 0);

    // The count is changed in the store and a new game started, so that it takes effect from the
    // first question.
    KeyValueStore::get().setInt("GAMES_PLAYED", 25);
    Bus::broadcast(GameEvent::NEW_GAME);
    EXPECT_EQ(levelIn("easy_en", game.waitForQuestion()), 0);
}

TEST(QuestionSource, EachQuestionIsDrawnForTheLevelJustReached) {
    GameSetup setup = withoutGems(hard);
    // Without this the easy bank would serve the first levels, and neither bank searched below
    // would hold the question.
    setup.remote.emplace_back("easy_questions", false);
    Game game(setup);
    game.startClassic();
    // A question may come from either bank. The one without it gives 0, so the larger value is the
    // level.
    for (int level = 1; level <= 6; ++level, game.answerCorrectly())
        EXPECT_EQ(std::max(levelIn("main_en", game), levelIn("best_en", game)), level);
}

TEST(QuestionSource, AdaptiveLevelsFollowTheLifetimeRateExceptInTheFirstGames) {
    // A rate of 25 %, still below 45 % after six more correct answers: level 7 asks a question of level 2.
    const struct {
        int gamesPlayed;
        const char* limits;
        int asked;
    } rows[] = {
        {30, nullptr, 2},
        {5, nullptr, 3}, // a newcomer is taken for 50 %
        {30, "0,0,0,0", 7},
        {30, "0,0,0", 2}, // three limits are no set of limits
    };
    for (const auto& [gamesPlayed, limits, asked] : rows) {
        GameSetup setup = withoutGems(adaptive);
        setup.remote.emplace_back("easy_questions", false);
        // A null pointer leaves the remote value unset, which tests the built-in limits.
        if (limits)
            setup.remote.emplace_back("simplification_limits", limits);
        setup.stored.insert(
            {{"GAMES_PLAYED", gamesPlayed}, {"CORRECT_ANSWERS_COUNT", 100}, {"WRONG_ANSWERS_COUNT", 300}});
        Game game(setup);
        game.startClassic().answerCorrectly(6);
        EXPECT_EQ(std::max(levelIn("main_en", game), levelIn("best_en", game)), asked)
            << gamesPlayed << " games, limits " << (limits ? limits : "none");
    }
}

TEST(QuestionSource, KidsGetTheirOwnBankAndNoCategories) {
    Game game({.stored = {{"GAME_DIFFICULTY", kids}}});
    // Waits for an answer straight after play; a category choice in between would stop the test
    // here.
    game.tap("menu.play").waitFor("game.answer.0");
    EXPECT_NE(levelIn("kids_en", game.answerCorrectly(4)), 0);
}

TEST(QuestionSource, ANotificationsQuestionOpensTheGameWithoutACategory) {
    Game game;
    Parser::Instance->CreateGameWithCallBack("Who hoards gold?@A magpie@An owl@A wren@A crow@");
    Parser::Instance->CallbackGameStart();
    game.waitFor("game.answer.0");

    EXPECT_EQ(game.text("game.question"), "Who hoards gold?");
    // The correct answer may be on any button, so its text is looked up by the name of the
    // control.
    EXPECT_EQ(game.dump().controls.at(game.correctAnswer()), "A magpie");
}
