/*
 * Plays classic and no-losing games and looks into the local accounts, under the current player's
 * id, to see at which answer or sum achievements unlock.
 */
#include "platform/local/Accounts.h"
#include "quiz/GameManager.h"
#include "shell/GPGSIds.h"
#include "shell/PlayServiceManager.h"
#include "tests/support/Game.h"

namespace {

using namespace GPGSIds;

bool isUnlocked(const char* achievement) {
    return local::Accounts::get().value(PlayServiceManager::Instance->GetUserId(), achievement).has_value();
}

} // namespace

TEST(QuizAchievements, EachComesWithItsAnswerOfAClassicGame) {
    const std::pair<const char*, int> earnedAfter[] = {
        {achievement_first_100, 1},         {achievement_first_1000, 2},   {achievement_the_first_fireproof, 5},
        {achievement_second_fireproof, 10}, {achievement_win_1000000, 15}, {achievement_corvantiske, 15},
    };
    Game game;
    game.startClassic();
    for (int answered = 1; answered <= 15; ++answered) {
        game.answerCorrectly();
        // The whole table is checked after every answer, so an achievement that comes too early
        // fails just like one that comes late.
        for (const auto& [achievement, answers] : earnedAfter)
            EXPECT_EQ(isUnlocked(achievement), answered >= answers) << achievement << " after " << answered;
    }
}

TEST(QuizAchievements, NoLosingHasNoGuaranteedLevels) {
    Game game;
    game.startNoLosing().answerCorrectly(10);
    EXPECT_TRUE(isUnlocked(achievement_first_1000));
    EXPECT_FALSE(isUnlocked(achievement_the_first_fireproof) || isUnlocked(achievement_second_fireproof));
}

// The first answer is worth 500, exactly what 9999500 lacks to 10000000. The money joins the total
// when the player walks away, so the answer alone must not unlock anything that depends on it.
TEST(QuizAchievements, WinningsCountFromTheExactSum) {
    Game game({.stored = {{"TOTAL_MONEY_WIN_LONG", "9999500"}}});
    game.startClassic().answerCorrectly();
    EXPECT_FALSE(isUnlocked(achievement_multicorvantiske));

    game.walkAway();
    EXPECT_TRUE(isUnlocked(achievement_first_10000) && isUnlocked(achievement_multicorvantiske));
    EXPECT_FALSE(isUnlocked(achievement_billionaire));
}
