/*
 * Checks the pure rules of the quiz, from prizes and question levels to the font size, by calling
 * static functions with tables of cases. No Game is started, so a failure here points to the
 * calculation and not to the scene.
 */
#include "quiz/GameVariables.h"
#include "quiz/LevelMapping.h"
#include "quiz/QuestionsManager.h"

#include <gtest/gtest.h>

TEST(PrizeLadder, PaysTheLastStepForWalkingAwayAndTheLastGuaranteeForLosing) {
    // Walking away on level 5 pays the fourth step, 3.000. A loss pays nothing up to level 5,
    // 5.000 from level 6 and 25.000 from level 11. Levels outside the ladder pay like its nearest
    // end.
    const struct {
        int level, walkAway, loss;
    } cases[] = {
        {-3, 0, 0},
        {1, 0, 0},
        {2, 500, 0},
        {5, 3'000, 0},
        {6, 5'000, 5'000},
        {10, 15'000, 5'000},
        {11, 25'000, 25'000},
        {15, 500'000, 25'000},
        {16, 1'000'000, 25'000},
        {99, 1'000'000, 25'000},
    };
    for (const auto& [level, walkAway, loss] : cases) {
        EXPECT_EQ(GameVariables::GetExitPrizeInt(level), walkAway) << level;
        EXPECT_EQ(GameVariables::GetLosePrizeInt(level), loss) << level;
    }
}

TEST(LevelMapping, AsksEasierQuestionsByDifficultyAndByTheRateOfCorrectAnswers) {
    using enum GAME_DIFFICULTY;
    // Hard keeps its level even at 0 %. For Adaptive, 44 and 45 % and also 84 and 85 % lie on both
    // sides of a limit: level 15 asks 10 at 84 % and 15 at 85 %.
    const struct {
        GAME_DIFFICULTY difficulty;
        int percent, level, asked;
    } cases[] = {
        {Easy, 100, 4, 1},     {Easy, 100, 15, 4},   {Middle, 0, 3, 2},      {Middle, 0, 4, 3},
        {Middle, 0, 15, 10},   {Hard, 0, 13, 13},    {Adaptive, 0, 1, 1},    {Adaptive, 44, 15, 4},
        {Adaptive, 45, 15, 6}, {Adaptive, 65, 3, 3}, {Adaptive, 65, 4, 2},   {Adaptive, 74, 15, 8},
        {Adaptive, 75, 4, 4},  {Adaptive, 75, 5, 4}, {Adaptive, 84, 15, 10}, {Adaptive, 85, 15, 15},
    };
    for (const auto& [difficulty, percent, level, asked] : cases)
        EXPECT_EQ(LevelMapping::GetMappedSimplifiedLevel(level, difficulty, percent), asked)
            << "difficulty " << static_cast<int>(difficulty) << ", " << percent << "%, level " << level;
}

TEST(LevelMapping, TheRateIsCutToAWholePercentAndSurvivesHugeCounts) {
    EXPECT_EQ(LevelMapping::CalculatePercentCorrectAnswers(0, 0), 100);
    EXPECT_EQ(LevelMapping::CalculatePercentCorrectAnswers(2, 1), 66);
    // The sum is 4,000,000,000, more than a 32-bit int can hold, so it has to be formed in a wider
    // type.
    EXPECT_EQ(LevelMapping::CalculatePercentCorrectAnswers(2'000'000'000, 2'000'000'000), 50);
}

TEST(QuestionFontSize, ShrinksForTheFirstTwoLongWordsSideBySide) {
    // A hyphen separates words like a space, tags don't count, and the first long pair decides
    // even if a longer one follows. The Russian words have 7 letters but 14 bytes each, so letters
    // must be counted.
    const std::pair<const char*, float> cases[] = {
        {"", 70},
        {"Which important civilisation?", 55},
        {"Important inventors", 60},
        {"Archaeology-question", 55},
        {"Civilisation ancient", 70},
        {"Important inventors of extraordinary civilisations", 60},
        {"<color=#FEA402FF>Which</color> <size=45>planet</size>", 70},
        {"Is 3 > 2 < important civilisation", 55},
        {"Столица Франции", 70},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(QuestionsManager::GetFontSizeForText(text), size) << text;
}
