#pragma once

#include "foundation/GameDifficulty.h"

/// How hard a question a step of the ladder asks.
namespace LevelMapping {

/// Rates of correct answers, in percent, below which the Adaptive difficulty asks easier questions.
struct Limits {
    int superLower = 45;
    int lower = 65;
    int middle = 75;
    int upper = 85;
};

int GetMappedSimplifiedLevel(int level, GAME_DIFFICULTY difficulty, int percentCorrect, const Limits& limits = {});
/// 100 for a player who has answered nothing.
int CalculatePercentCorrectAnswers(int correct, int wrong);
/// The highest level that may take a question of the easy bank.
int lastEasyLevel(GAME_DIFFICULTY difficulty);

} // namespace LevelMapping
