#pragma once

#include <string>
#include <string_view>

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

    /// What the expert says in the mode "right", "wrong" or "notsure". `a` is the correct letter, `b` a wrong one.
    static std::string getAnswer(std::string_view mode, const std::string& a, const std::string& b);

    /// The game's identifier in the store.
    static const std::string& game_package();
};
