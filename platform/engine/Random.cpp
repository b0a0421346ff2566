#include "platform/engine/Random.h"

#include <random>

namespace {

// The standard's distributions differ between libraries; these few lines make a seed mean the same everywhere.
std::mt19937_64& generator() {
    static std::mt19937_64 instance(std::random_device{}());
    return instance;
}

} // namespace

void Random::seed(std::uint64_t seed) {
    generator().seed(seed);
}

int Random::range(int from, int below) {
    if (below <= from)
        return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(generator()() % span));
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

float Random::value() {
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(generator()() >> 40) / largest;
}

std::uint32_t Random::nextSeed() {
    return static_cast<std::uint32_t>(generator()() >> 32);
}
