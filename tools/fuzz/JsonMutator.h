#pragma once

#include "tools/monkey/Dice.h"

#include <optional>
#include <string>

/// Changes to single bytes mostly give what is not JSON, which no reader looks into. These keep it well-formed.
namespace JsonMutator {

/// Changes values in one line of `text`. Nothing when that line is not JSON.
std::optional<std::string> mutate(const std::string& text, Dice& dice);

} // namespace JsonMutator
