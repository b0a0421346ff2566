#pragma once

#include <cstdint>

/// The one generator that every draw of the game comes from, so that a seed repeats a run.
namespace Random {

void seed(std::uint64_t seed);

/// From `from` up to but not including `below`; `from` when that range is empty.
int range(int from, int below);
/// Between the two bounds, both included.
float range(float low, float high);
/// Between 0 and 1, both included.
float value();
/// A seed for a generator of one's own.
std::uint32_t nextSeed();

} // namespace Random
