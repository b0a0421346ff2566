#pragma once

#include <cstdint>

/// How the statistics panel judges a player's record. Ranks and verdicts are keys of the text table.
namespace Standing {

struct Wealth {
    const char* rank;
    float progress; ///< Towards the next rank, from 0 to 1.
};

Wealth wealth(std::int64_t winnings);
const char* iqRank(int iq);
/// The share of correct answers; 0 until there are enough of them to judge by.
float correctRate(int questions, int correct, int wrong);
/// Null for a rate too low to comment on.
const char* verdict(float rate);
/// 0 for few wins, 1 for some and 2 for many.
int face(int wins);

} // namespace Standing
