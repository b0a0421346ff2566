#pragma once

#include <string>
#include <string_view>

namespace ArabicShaping {

/// Gives each Arabic letter its joined form and makes the lam-alef ligatures. The order of the characters, digits,
/// markup tags and text that is shaped already stay as they are.
std::string shape(std::string_view richText);

/// Whether `text` holds letters in their joined forms, as only a shaped one does.
bool isShaped(std::string_view text);

} // namespace ArabicShaping
