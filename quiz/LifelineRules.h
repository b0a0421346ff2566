#pragma once

#include <array>
#include <string>
#include <string_view>

/// How well the audience and the expert know the answer at a ladder level.
namespace LifelineRules {

/// Whole percentages that add up to 100, the correct answer's first. With two answers left, the last two are 0.
std::array<int, 4> GenerateNumbers(int visibleButtons, int level);

/// "right", "wrong" or "notsure".
std::string_view drawExpertMode(int level);

/// Evens out the spaces around the coloured letters of the expert's sentence, whatever the translation has.
std::string tidyExpertText(std::string_view text);

} // namespace LifelineRules
