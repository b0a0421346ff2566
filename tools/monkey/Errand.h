#pragma once

#include <string>
#include <vector>

/// What the monkey is after for a while. Taps that are only random would hardly ever finish a game.
struct Errand {
    /// The controls of `reachable` that bring it nearer, all equally good. None: it is best to wait.
    std::vector<std::string> nextSteps(const std::vector<std::string>& reachable) const;

    static const std::vector<Errand>& all();
    static const Errand& named(std::string_view name);
    /// Leaves whatever is on the screen.
    static const Errand& goHome();

    const char* name;
    /// The most steps that it is worth.
    int patience;
    /// Shell patterns for the controls to tap, the best first. Alternatives of one rank stand in "@(a|b)".
    std::vector<const char*> wishes;
    /// What to wait for rather than to leave.
    const char* stays = "";
};
