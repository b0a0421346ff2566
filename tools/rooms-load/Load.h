#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// Plays many duels at once against rooms services on this machine.
namespace Load {

struct Plan {
    /// On 127.0.0.1. With several, the two players of each duel use different ones.
    std::vector<std::uint16_t> ports;
    int duels = 100;
    /// How long to play once everybody is seated.
    std::chrono::seconds duration{30};
    /// A round is a question and two answers.
    std::chrono::seconds round{10};
    std::function<void()> onPlayBegins;
    std::function<void()> onPlayEnds;
};

struct Outcome {
    int duelsSeated = 0;
    int connectionsFailed = 0;
    std::size_t eventsSent = 0;
    /// Out of order, twice, or to the wrong player.
    std::size_t eventsMisdelivered = 0;
    /// For each event that arrived as it should, from the sender's call to the receiver's handler.
    std::vector<std::chrono::nanoseconds> delays;
};

Outcome run(const Plan& plan);

} // namespace Load
