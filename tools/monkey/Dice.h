/*
 * Wraps one seeded engine, so that the same seed and the same order of calls give the same draws.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

/// A tool's own draws, which leave the game's generator alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    // bound must not be 0, which rules out empty choices in oneOf() too.
    int below(std::size_t bound) { return static_cast<int>(engine() % bound); }
    // Runs from 0 to 0.999999, so odds of 1 always hold.
    double share() { return below(1'000'000) / 1e6; }
    bool chance(double odds) { return share() < odds; }

    template <class Range>
    auto oneOf(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937_64 engine;
};
