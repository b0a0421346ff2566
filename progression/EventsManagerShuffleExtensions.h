#pragma once

#include "platform/engine/Random.h"

#include <utility>
#include <vector>

namespace EventsManagerShuffleExtensions {

/// Fisher-Yates from the end, with the game's own generator.
template <class Element>
void ShuffleArray(std::vector<Element>& array) {
    for (int n = static_cast<int>(array.size()); n > 1; --n)
        std::swap(array[n - 1], array[Random::range(0, n)]);
}

} // namespace EventsManagerShuffleExtensions
