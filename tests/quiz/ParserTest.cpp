/*
 * Tests how question banks are read and in what order questions are drawn from them. The
 * BankFormat tests pass JSON straight to the parser, while those on the Banks fixture replace the
 * bank files and then start a game. In the fixture, files come first and start() second, after
 * which a draw leaves its result in the shared Parser instance. Cursors and shuffled orders are
 * kept in PrefsController, so several tests read or damage them there.
 */
#include "quiz/Parser.h"

#include "foundation/FireBaseInit.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsController.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/Game.h"

#include <set>

namespace {

using Texts = std::vector<std::string>;
using Prefs = PrefsController;

TEST(BankFormat, BothFormsAreRead) {
    // A row is read by position: id, question, four answers, d, c, one unused here, then k.
    // Numbers become text, null becomes an empty answer, the text "12" becomes the number 12, and
    // anything after k is ignored.
    const auto positional = Parser::ParseQuestionsFlexible(
        R"({"questions": [[7, "Q", "a", 2, "c", null, "12", 3, "", 5, "extra"], [8, "Short", "a", "b", "c", "d"]]})");
    ASSERT_EQ(positional.size(), 2u);
    const Parser::Question& first = positional[0];
    EXPECT_EQ(std::tie(first.id, first.a2, first.a4, first.d, first.c, first.k), std::tuple("7", "2", "", 12, 3, "5"));
    // A row that ends after its answers gets 1 for both d and c, whereas an object without d gets
    // 0.
    EXPECT_EQ(std::tie(positional[1].d, positional[1].c), std::tuple(1, 1));

    const auto objects = Parser::ParseQuestionsFlexible(R"({"questions": [{"q": "Q", "a2": "b", "c": 2}]})");
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(std::tie(objects[0].a2, objects[0].d, objects[0].c), std::tuple("b", 0, 2));
}

TEST(BankFormat, WhatCannotBePlayedIsLoggedAndLeftOut) {
    LogCapture log;
    for (const char* bank : {"", "{", "[]", R"({"questions": 3})"})
        EXPECT_TRUE(Parser::ParseQuestionsFlexible(bank).empty());
    EXPECT_EQ(log.count("is not valid"), 4);

    // c has to be from 1 to 4, so 0 and 5 are refused and 4 is kept. Together with the short row,
    // the word, the nested array, the object without answers and the bare number, seven entries
    // are dropped.
    const auto kept = Parser::ParseQuestionsFlexible(R"({"questions": [
        [1, "c is 0", "a", "b", "c", "d", 1, 0], [2, "c is 5", "a", "b", "c", "d", 1, 5], [3, "Three answers", "a", "b", "c"],
        [4, "d is a word", "a", "b", "c", "d", "x", 1], [5, "Nested", ["a"], "b", "c", "d"], {"q": "Object", "c": 1}, 7,
        [8, "Fine", "a", "b", "c", "d", 1, 4]]})");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].q, "Fine");
    EXPECT_TRUE(log.contains("left out: 7"));
}

/// A game whose English banks hold only what the test puts into them.
class Banks : public testing::Test {
protected:
    // Hides the game's own English banks, so a question drawn later can only come from the test.
    // The main bank always starts with seven questions of level 1.
    Banks() {
        for (const char* bank : {"main_en", "new_en", "easy_en", "best_en", "kids_en", "category/category_en"})
            files.hideResource(std::string("db/") + bank);
        add("main_en", "main", 7, 1);
    }

    /// Questions called "`name` 0" and so on, whose second answer is "right".
    void add(const std::string& bank, const std::string& name, int count, int d, Json k = {}) {
        // Repeated calls for one bank append to it and write the file anew. Ids start at 0 on each
        // call, so only the texts tell the questions apart.
        Json& entries = banks[bank];
        for (int i = 0; i < count; ++i)
            entries.push(Json::array({i, name + " " + std::to_string(i), "w1", "right", "w2", "w3", d, 2, "", k}));
        files.setResource("db/" + bank, Json::object({{"questions", entries}}).dump());
    }

    // Call this after the banks are filled; the game is built here and not in the constructor for
    // that reason.
    void start() { game.emplace(); }
    static Parser& parser() { return *Parser::Instance; }

    // The text is copied after each pick, because the next pick overwrites it in the parser.
    static Texts ask(int count, const std::function<void()>& pick) {
        Texts asked;
        for (int i = 0; i < count; ++i) {
            pick();
            asked.push_back(parser().mQuestionText);
        }
        return asked;
    }
    static Texts askLevel(int count, int level) {
        return ask(count, [=] { parser().parseQuestion(level); });
    }
    static Texts only(const std::string& name, Texts asked) {
        std::erase_if(asked, [&](const std::string& text) { return !text.starts_with(name); });
        return asked;
    }
    static std::size_t distinct(const Texts& texts) { return std::set(texts.begin(), texts.end()).size(); }

    // Declared before the game, so it is destroyed after it and the files outlast the game that
    // reads them.
    FakeFiles files;
    std::map<std::string, Json> banks;
    std::optional<Game> game;
};

TEST_F(Banks, TheMainRotationAsksEachOnceAndGoesOnAfterARestart) {
    start();
    // Three questions before the restart and four after it must make up the seven without a
    // repeat. Level 0 continues the rotation of level 1, and the next round repeats the same
    // order.
    Texts round = askLevel(3, 1);
    game->restart();
    for (const std::string& text : askLevel(4, 0))
        round.push_back(text);

    EXPECT_EQ(distinct(round), 7u);
    EXPECT_EQ(askLevel(7, 1), round);
}

TEST_F(Banks, ALanguageChangeBuildsNewOrdersAndAddsTheRegionalBank) {
    add("regional_en_GB", "local©Vevize-du", 2, 1);
    add("regional_en_GB", "too hard", 1, 16);
    add("regional_en_GB", "x", 1, 1);
    start();
    askLevel(2, 1);

    LocalizationManager::Instance->ChangeLocalization(LanguageManager::Instance->FindLanguageByPrefsName("English_GB"));
    game->wait(0.5);
    // The cursor keeps its place at 2, so the nine draws run to the end of the new order and go on
    // from its start.
    EXPECT_EQ(Prefs::getAllQuestionsIndex(0), 2);
    const Texts asked = askLevel(9, 1);
    EXPECT_EQ(distinct(asked), 9u);
    // The prefix ends in a space, so the mark glued to the name in the file has to be gone from
    // the text.
    EXPECT_EQ(only("local ", asked).size(), 2u);
}

TEST_F(Banks, AnEmptyLevelTakesTheNearestAndALevelBeyondTheLadderAMiddleOne) {
    add("main_en", "level 12", 1, 12);
    add("main_en", "level 15", 1, 15);
    add("main_en", "level 3", 1, 3);
    start();
    // From level 14, level 15 is one step away and 12 is two. From level 8, level 12 is four away
    // and 3 is five.
    EXPECT_EQ(askLevel(1, 14), Texts{"level 15 0"});
    EXPECT_EQ(askLevel(1, 8), Texts{"level 12 0"});
    EXPECT_EQ(only("level 15", askLevel(50, 20)), Texts{});
}

TEST_F(Banks, WithoutQuestionsThePlayerIsToldAndStaysInTheMenu) {
    // Replaces the bank written by the constructor, so no question is left anywhere.
    files.setResource("db/main_en", "{damaged");
    start();
    game->tap("menu.play").wait(1);

    EXPECT_NE(game->text("toast.text").find("could not be loaded"), std::string::npos);
    EXPECT_TRUE(game->canTap("menu.play"));
    EXPECT_FALSE(parser().parseQuestionNotification());
}

TEST_F(Banks, BestAndNewQuestionsAreMixedInInFileOrder) {
    add("best_en", "best", 2, 3);
    add("best_en", "other", 9, 15);
    add("new_en", "new", 3, 1);
    add("new_en", "other", 8, 3);
    start();
    FireBaseInit::Instance->NewQuestions = true;

    EXPECT_EQ(only("new", askLevel(100, 2)), Texts{});
    const Texts asked = askLevel(300, 3);
    // The three new questions come once each, in file order, and the cursor then stays at -1 to
    // mark them as used up.
    EXPECT_EQ(only("new", asked), (Texts{"new 0", "new 1", "new 2"}));
    EXPECT_EQ(Prefs::getNewQuestionsShown(1), -1);

    Texts best = only("best", asked);
    // About half of the 300 draws come from the best bank, with room for chance. Unlike the new
    // ones, these start over after the last.
    EXPECT_NEAR(best.size(), 150, 35);
    best.resize(3);
    EXPECT_EQ(best, (Texts{"best 0", "best 1", "best 0"}));
}

TEST_F(Banks, TheEasyBankIsAskedOnceThrough) {
    add("easy_en", "easy", 11, 0);
    start();
    const Texts asked = ask(10, [] { parser().parseEasyQuestion(); });
    EXPECT_EQ(asked.front(), "easy 0");
    EXPECT_EQ(asked.back(), "easy 9");

    // The eleventh draw must not give the last easy question, whose id is 10, and it sets the
    // cursor to -1.
    parser().parseEasyQuestion();
    EXPECT_LE(parser().question_id, 5);
    EXPECT_EQ(Prefs::getNewEasyQuestionsCount(), -1);
}

TEST_F(Banks, KidsAndCategoryRotationsAreShuffledAgainWhenUsedUp) {
    add("kids_en", "kids", 11, 0);
    // k is one more than the category number, so "3" here belongs to category 2 in the call below.
    // It may be text or a number.
    add("category/category_en", "space", 11, 7, "3");
    start();

    const std::function<void()> picks[] = {[] { parser().parseKidsQuestion(); },
                                           [] { parser().parseCategoryQuestion(2, 5); }};
    for (const auto& pick : picks) {
        const Texts first = ask(11, pick);
        const Texts second = ask(11, pick);
        EXPECT_EQ(distinct(first), 11u);
        EXPECT_EQ(distinct(second), 11u);
        EXPECT_NE(first, second);
    }
}

TEST_F(Banks, ACategoryFallsBackToAnotherDifficultyAndThenToTheMainBank) {
    add("category/category_en", "easy", 1, 1, 1);
    add("category/category_en", "middle", 1, 2, 1);
    add("category/category_en", "nowhere", 1, 1, 16);
    start();
    EXPECT_FALSE(parser().IsCategoryDBLoad());

    // Levels 4 and 5 ask d 1 and d 2. Level 10 finds nothing of its own and takes another
    // difficulty. Category 14 has no questions, and category 15 goes to the main bank even though
    // an entry with k 16 exists.
    const std::tuple<int, int, const char*> cases[] = {{0, 4, "easy"},  {0, 5, "middle"}, {0, 9, "middle"},
                                                       {0, 10, "easy"}, {14, 1, "main"},  {15, 1, "main"}};
    for (const auto& [category, level, source] : cases) {
        parser().parseCategoryQuestion(category, level);
        EXPECT_TRUE(parser().mQuestionText.starts_with(source)) << category << " " << level;
    }
}

TEST_F(Banks, CursorsAndOrdersThatPointOutsideTheirListAreReset) {
    add("easy_en", "easy", 11, 0);
    add("kids_en", "kids", 11, 0);
    add("category/category_en", "space", 2, 1, 1);
    start();

    // One value below the list, one above it, and the largest int, which can't even be increased
    // by one. Cursor and order are damaged together, so repairing only one of them isn't enough.
    for (const int damage : {-7, 99, INT32_MAX}) {
        const std::vector<int> order(11, damage);
        Prefs::SaveToAllQuestionsArrayIndexes(0, damage);
        Prefs::SaveToQuestionsRandomArray(0, order);
        Prefs::setNewEasyQuestionsCount(damage);
        Prefs::setKidsQuestionsIndex(damage);
        Prefs::saveKidsQuestionsRandomArray(order);
        Prefs::setCategoryQuestionsIndex(0, 0, damage);
        Prefs::SaveToCategoryQuestionsRandomArray(0, 0, order);

        EXPECT_EQ(askLevel(1, 1), Texts{"main 0"});
        EXPECT_FALSE(parser().parseQuestionNotification()) << "its first answer is not the right one";
        EXPECT_EQ(only("easy", ask(1, [] { parser().parseEasyQuestion(); })).size(), 1u);
        EXPECT_EQ(only("kids", ask(1, [] { parser().parseKidsQuestion(); })).size(), 1u);
        EXPECT_EQ(distinct(only("space", ask(2, [] { parser().parseCategoryQuestion(0, 1); }))), 2u);
    }
}

TEST_F(Banks, TheRightAnswerLandsOnEveryPosition) {
    start();
    parser().parseQuestion(1);
    std::set<int> positions;
    for (int i = 0; i < 60; ++i) {
        // The answers are shuffled by this call, so the correct index has to be read after it.
        // With even chances, 60 shuffles would miss a position about once in eight million runs.
        const Texts answers = parser().getAnswers();
        EXPECT_EQ(distinct(answers), 4u);
        EXPECT_EQ(answers.at(parser().getCorrectIndex()), "right");
        positions.insert(parser().getCorrectIndex());
    }
    EXPECT_EQ(positions.size(), 4u);
}

TEST_F(Banks, OnlyAWholeQuestionFromANotificationStartsAGame) {
    start();
    // A usable text has a question and four answers, each closed by "@". Too few parts, empty
    // parts and one part too many are refused.
    for (const char* data :
         {"", "challange", "daily_bonus_notification@a@b@c@d@", "Why?", "Why?@a@b@", "@@@@@", "Why?@a@b@c@d@e@"}) {
        parser().CreateGameWithCallBack(data);
        EXPECT_FALSE(parser().isCallback) << data;
    }
    EXPECT_TRUE(game->canTap("menu.play"));

    // The first answer after the question is the correct one. This call only stores the question;
    // CallbackGameStart opens the game with it.
    parser().CreateGameWithCallBack("Why?@yes@no@never@maybe@");
    parser().CallbackGameStart();
    game->waitFor("game.answer.3");
    EXPECT_EQ(game->text("game.question"), "Why?");
    EXPECT_EQ(parser().correctAnsw, "yes");
    EXPECT_EQ(std::get<std::string>(game->analytics.named("notification_click").at(0).at("time_of_the_day")),
              "Morning");
}

} // namespace
