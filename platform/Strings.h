#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Lengths and positions count characters; a byte that is not UTF-8 counts as one U+FFFD.
namespace Strings {

int length(std::string_view text);
/// At most `count` characters from `start` on; what lies outside the text is left out.
std::string substring(std::string_view text, int start, int count = INT32_MAX);
/// Each character as a text of its own.
std::vector<std::string> characters(std::string_view text);
std::string reversed(std::string_view text);
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);

/// Character by character and the same in every language, so the length never changes.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

std::string trim(std::string_view text);
std::string trimEnd(std::string_view text);
/// Empty or nothing but white space.
bool isBlank(std::string_view text);
bool contains(std::string_view text, std::string_view part);

/// Empty pieces are kept: the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence.
std::string replace(std::string_view text, std::string_view from, std::string_view to);

/// Decimal, with an optional sign and surrounding white space. Nothing when out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
/// As above, with a decimal point and an exponent. Nothing unless the number is finite.
std::optional<double> parseDouble(std::string_view text);

/// One value for `format`.
struct Argument {
    Argument(std::string value) : text(std::move(value)) {}
    Argument(std::string_view value) : text(value) {}
    Argument(const char* value) : text(value) {}
    Argument(char value) : text(1, value) {}
    Argument(bool value) : text(value ? "True" : "False") {}
    /// Seven significant digits at most, so 0.43f * 100 reads 43.
    Argument(float value);
    Argument(double value);
    template <std::integral Integer>
    Argument(Integer value) : text(std::to_string(value)), number(static_cast<double>(value)) {}

    std::string text;
    std::optional<double> number;
};

std::string formatArguments(std::string_view pattern, std::initializer_list<Argument> arguments);

/// Fills `{0}`, `{1}` and so on. A number takes `{0:00}` or `{0:D2}` (least digits) and `{0:0.0}` or `{0:F1}`
/// (decimals); `{{` and `}}` are braces. A placeholder that is broken or has no value stays as it is written.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
    return formatArguments(pattern, {Argument(values)...});
}

} // namespace Strings
