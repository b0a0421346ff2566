#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64 (RFC 4648) of bytes held in a string.
namespace Base64 {

std::string encode(std::string_view bytes);
std::optional<std::string> decode(std::string_view text);

} // namespace Base64
