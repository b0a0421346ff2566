/*
 * Eases the ladder by mapping its level to a lower question level, through a divisor set by the
 * difficulty. Adaptive picks its divisor from the player's rate of correct answers, so a weaker
 * record brings easier questions.
 */
#include "quiz/LevelMapping.h"

#include <cmath>
#include <cstdint>

namespace LevelMapping {

namespace {

constexpr int DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_EASY = 8;
constexpr int DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_MIDDLE = 5;
constexpr int DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_ADAPTIVE = 6;
constexpr int DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_HARD = 4;

// Limits are tested from lowest to highest and the first match wins, so they must ascend. With the
// defaults, 45 percent already gets 2.5 rather than 4, and 70 percent gets 2 from level 4 on but 1
// below it.
double adaptiveDivisor(int level, int percentCorrect, const Limits& limits) {
    if (percentCorrect < limits.simplificationSuperLowerLimit)
        return 4;
    if (percentCorrect < limits.simplificationLowerLimit)
        return 2.5;
    if (level >= 4 && percentCorrect < limits.simplificationMiddleLimit)
        return 2;
    if (level >= 5 && percentCorrect < limits.simplificationUpperLimit)
        return 1.5;
    return 1;
}

} // namespace

int GetMappedSimplifiedLevel(int level, GAME_DIFFICULTY difficulty, int percentCorrect, const Limits& limits) {
    // Rounding up keeps level 1 at 1 for every divisor; level 10 divided by 4 gives 3.
    const auto dividedBy = [level](double divisor) { return static_cast<int>(std::ceil(level / divisor)); };
    switch (difficulty) {
    case GAME_DIFFICULTY::Easy:
        return dividedBy(4);
    case GAME_DIFFICULTY::Middle:
        return dividedBy(1.5);
    case GAME_DIFFICULTY::Hard:
        return level;
    default:
        return dividedBy(adaptiveDivisor(level, percentCorrect, limits));
    }
}

int CalculatePercentCorrectAnswers(int correct, int wrong) {
    // The sum and the product by 100 are taken in 64 bits so large counters cannot overflow. The
    // result is cut, not rounded: 2 correct and 1 wrong give 66.
    const std::int64_t answered = std::int64_t{correct} + wrong;
    return answered == 0 ? 100 : static_cast<int>(std::int64_t{correct} * 100 / answered);
}

int lastEasyLevel(GAME_DIFFICULTY difficulty) {
    switch (difficulty) {
    case GAME_DIFFICULTY::Easy:
        return DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_EASY;
    case GAME_DIFFICULTY::Middle:
        return DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_MIDDLE;
    case GAME_DIFFICULTY::Hard:
        return DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_HARD;
    default:
        return DEFAULT_GAMES_EASY_QUESTIONS_LEVEL_DIFFICULTY_ADAPTIVE;
    }
}

} // namespace LevelMapping
