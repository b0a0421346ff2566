#pragma once

#include <string>

/// The prize ladder. A level is the number of the question being played.
class GameVariables {
public:
    GameVariables() = delete;

    static constexpr int questionsInGame = 15;
    static constexpr int topPrize = 1'000'000;

    /// The money secured before question `lvl` is answered, which walking away pays.
    static int GetExitPrizeInt(int lvl);
    /// The last guaranteed amount, which a loss pays.
    static int GetLosePrizeInt(int lvl);
    static std::string GetLevelPrizeString(int lvl);

    /// The game's identifier in the store.
    static const std::string& game_package();
};
