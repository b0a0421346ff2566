#pragma once

#include "shell/PlayerData.h"
#include "tests/support/TempDir.h"
#include "tools/monkey/Dice.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

class DriveProcess;
struct Errand;

/// One player whose game is killed again and again, in the middle of starting, playing and buying.
class Killer {
public:
    /// Counts in `moments` what the game was doing at each kill.
    Killer(std::uint64_t seed, std::map<std::string, int>& moments);

    /// Kills one game and starts the next. Throws when that one does not start, or has lost anything.
    void strike();

private:
    /// What can only grow.
    struct Progress {
        std::map<std::string, std::int64_t> counts;
        std::set<std::string> properties;
    };

    std::vector<std::string> arguments();
    void killWhileStarting();
    void killWhilePlaying();
    std::string nextTap(DriveProcess& game, const Errand& errand);
    void expectNothingLost(DriveProcess& game, const char* when);
    Progress progressOf(DriveProcess& game) const;
    /// The player record in the saved game, as the next start will find it, when it is one that the start restores.
    std::optional<PlayerData> savedGame(std::int64_t questionsInFiles) const;

    Dice dice;
    std::map<std::string, int>& moments;
    TempDir folder;
    /// As of the last command that the game answered.
    Progress secured;
};
