/*
 * Plays the choice of a question category as a player would, tapping named scene objects and
 * letting game time pass, then reads the outcome from the screen, the stored values and the
 * analytics. Where a tap would be refused, some tests call CategoryManager directly, so that its
 * own guard is checked as well as the button. Gems and pick counts are preset through the Game
 * setup before play begins. The dealing of cards is checked apart from this, by statistics over
 * many spins.
 */
#include "platform/engine/Random.h"
#include "quiz/CategoryButton.h"
#include "quiz/CategoryManager.h"
#include "quiz/GameManager.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/Game.h"

#include <set>

namespace {

std::string cardName(int index) {
    return "category.card." + std::to_string(index);
}

const CategoryButton& card(int index) {
    return Scene::get().component<CategoryButton>(cardName(index));
}

// Dereferences each card's category, so call it once the cards have been dealt.
std::vector<int> cardIds() {
    return {card(0).GetCategory()->id, card(1).GetCategory()->id, card(2).GetCategory()->id, card(3).GetCategory()->id};
}

TEST(CategoryPicker, CardsDifferAndTheLowerTwoLeanTowardsTheFavourites) {
    // Ids equal ranks here: 0 and 1 are the favourites, 2 to 14 the thirteen others.
    std::vector<Category> ranking;
    for (int id = 0; id < 15; ++id)
        ranking.push_back({.id = id});

    Random::seed(7);
    int spins = 0, withFavourite = 0, withBoth = 0;
    while (spins < 10'000) {
        const auto cards = CategoryManager::chooseCards(ranking);
        ASSERT_EQ(std::set({cards[0].id, cards[1].id, cards[2].id, cards[3].id}).size(), 4u);
        // A spin with a favourite on an upper card is dropped and not counted, so both rates below
        // are conditional on the upper two being ordinary categories.
        if (cards[0].id < 2 || cards[1].id < 2)
            continue;
        ++spins;
        withFavourite += cards[2].id == 0 || cards[3].id == 0;
        withBoth += cards[2].id == 0 && cards[3].id == 1;
    }
    // The bias, and what chance adds to it among the thirteen categories left.
    EXPECT_NEAR(withFavourite / 1e4, 0.5 + 0.5 * 2 / 13, 0.02);
    // Order matters here: 0 third and 1 fourth. The terms are 0.125 + 0.0156 + 0.0032, about
    // 0.144, while the rate above comes to about 0.577.
    EXPECT_NEAR(withBoth / 1e4, 0.125 + 0.375 / 2 / 12 + 0.5 / 13 / 12, 0.015);
}

TEST(CategoryPicker, RanksByPicksAndThenByTheCatalogue) {
    // Categories 12 and 3 tie at four picks, and 3 must come first although 12 is stored before
    // it.
    Game game({.stored = {{"category_statistic_7", 5}, {"category_statistic_12", 4}, {"category_statistic_3", 4}}});
    std::vector<int> ids;
    for (const Category& category : CategoryManager::Instance->GetMostPopularCategories()) {
        ids.push_back(category.id);
        EXPECT_TRUE(category.image) << category.name;
    }
    EXPECT_EQ(ids, (std::vector{7, 3, 12, 0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14}));
}

TEST(CategoryPicker, APaidCardIsCountedAndChargedOnceAndSetsTheQuestions) {
    Game game;
    // The reroll opens between 2.8 and 3 seconds after the tap, so a change to the reel timing
    // shows up here.
    game.tap("menu.play").wait(2.8);
    EXPECT_FALSE(game.canTap("category.reroll"));
    EXPECT_TRUE(game.wait(0.2).canTap("category.reroll"));
    const std::string name = game.text("category.card.3.face.0.name");

    game.tap(cardName(3));
    EXPECT_FALSE(game.canTap(cardName(3)));
    // Goes past the disabled button. A second charge would leave 18 gems, and a second count would
    // store 2.
    CategoryManager::Instance->ClickCategoryButton(card(3));

    EXPECT_TRUE(game.waitForQuestion().text("game.question").starts_with(name));
    EXPECT_EQ(game.stored("gems_count"), "19");
    EXPECT_EQ(game.stored("category_statistic_" + std::to_string(cardIds()[3])), "1");
}

TEST(CategoryPicker, ACardTakesNoTapWhileItsReelTurns) {
    Game game;
    game.tap("menu.play").wait(1.2);
    EXPECT_TRUE(game.canTap(cardName(0)));
    EXPECT_FALSE(game.canTap(cardName(3)));
    // The reel of card 3 is still turning, so even a direct call must neither charge, report nor
    // leave the picker.
    CategoryManager::Instance->ClickCategoryButton(card(3));
    EXPECT_TRUE(game.wait(0.5).isShown("category"));
    EXPECT_EQ(game.text("wallet.gems.count"), "20");
    EXPECT_EQ(game.analytics.named("diamond_spent").size(), 0u);

    game.waitFor(cardName(3));
    const std::string name = game.text("category.card.3.face.0.name");
    game.tap(cardName(3));
    EXPECT_TRUE(game.waitForQuestion().text("game.question").starts_with(name));
    EXPECT_EQ(game.stored("gems_count"), "19");
}

TEST(CategoryPicker, TheLastGemBuysARerollAndThenOnlyFreeCardsLeadOn) {
    Game game({.stored = {{"gems_count", 1}}});
    game.tap("menu.play").waitFor("category.reroll");
    const auto first = cardIds();
    // Waiting for the button again gives the new reels time to stop before the ids are read.
    game.tap("category.reroll").waitFor("category.reroll");
    const auto second = cardIds();
    EXPECT_NE(second, first);
    EXPECT_EQ(game.stored("gems_count"), "0");

    // With no gems left both taps lead to the shop. The three seconds would let a reroll run its
    // course, so unchanged ids show that none began.
    for (const char* needsAGem : {"category.reroll", "category.card.2"})
        game.tap(needsAGem).tap("gems_shop.close").wait(3);
    EXPECT_EQ(cardIds(), second);
    EXPECT_EQ(game.stored("category_statistic_" + std::to_string(second[2])), "");

    game.tap(cardName(1)).waitFor("game.answer.0");
    // The one event is the reroll's; card 1 cost nothing.
    EXPECT_EQ(game.analytics.named("diamond_spent").size(), 1u);
}

TEST(CategoryPicker, ADamagedCatalogueSellsNoRerollAndStillLeadsToAGame) {
    for (const char* catalogue : {R"([{"id": 1, "name": "category_history"}, {"id": 1}, {"id": 15}])", "rubbish"}) {
        SCOPED_TRACE(catalogue);
        FakeFiles files;
        // Replaced before Game is built, so the catalogue is already damaged when the game starts.
        files.setResource("categories", catalogue);
        Game game;
        game.tap("menu.play").wait(4);
        EXPECT_TRUE(game.log.contains("Category <4"));
        EXPECT_FALSE(game.canTap("category.reroll"));

        game.answerCorrectly(5);
        EXPECT_EQ(GameManager::Instance->current_lvl, 6);
    }
}

TEST(CategoryPicker, APickBetweenLevelsGoesOnToTheNextOne) {
    Game game;
    game.startClassic().answerCorrectly(3);
    // The fourth answer is tapped directly, so that the test itself meets the picker that follows
    // it.
    game.tap(game.correctAnswer()).waitFor("category.reroll");
    const std::string name = game.text("category.card.1.face.0.name");

    game.tap(cardName(1)).waitForQuestion();
    EXPECT_EQ(GameManager::Instance->current_lvl, 5);
    EXPECT_TRUE(game.text("game.question").starts_with(name));
}

} // namespace
