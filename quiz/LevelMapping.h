#pragma once

#include "foundation/GameDifficulty.h"

/// How hard a question a step of the ladder asks.
namespace LevelMapping {

inline constexpr int DEFAULT_SUPER_LOWER_LIMIT = 45;
inline constexpr int DEFAULT_LOWER_LIMIT = 65;
inline constexpr int DEFAULT_MIDDLE_LIMIT = 75;
inline constexpr int DEFAULT_UPPER_LIMIT = 85;

/// Rates of correct answers, in percent, below which the Adaptive difficulty asks easier questions.
struct Limits {
    int simplificationSuperLowerLimit = DEFAULT_SUPER_LOWER_LIMIT;
    int simplificationLowerLimit = DEFAULT_LOWER_LIMIT;
    int simplificationMiddleLimit = DEFAULT_MIDDLE_LIMIT;
    int simplificationUpperLimit = DEFAULT_UPPER_LIMIT;
};

int GetMappedSimplifiedLevel(int level, GAME_DIFFICULTY difficulty, int percentCorrect, const Limits& limits = {});
/// 100 for a player who has answered nothing.
int CalculatePercentCorrectAnswers(int correct, int wrong);
/// The highest level that may take a question of the easy bank.
int lastEasyLevel(GAME_DIFFICULTY difficulty);

} // namespace LevelMapping
