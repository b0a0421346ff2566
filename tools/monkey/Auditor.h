#pragma once

#include "tests/support/Game.h"

/// Keeps books of its own on a game, from the events that the game reports, and throws when the game's differ.
class Auditor {
public:
    /// Counts the game's events by name and result in `seen`.
    Auditor(Game& game, std::map<std::string, int>& seen);

    /// After every frame.
    void check();
    /// On the menu, where no prize is on its way any more.
    void checkSettled() const;
    /// A bonus that was still being counted up ends with the program.
    void noteRestart();

private:
    void book(const std::string& event, const FakeAnalytics::Parameters& parameters);
    void checkGems();

    Game& game;
    std::map<std::string, int>& seen;
    std::int64_t winnings;
    std::int64_t lastPrize = 0;
    std::int64_t bonusDue = 0;
    int lastGameEnded = -1;
    int gems = 0;
    int gemsSpent = 0;
};
