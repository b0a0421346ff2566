/*
 * Reads UTF-8 one character at a time through `takeCharacter`, on which length, slicing, trimming
 * and the conversions to code points rest. Case mapping and reversal go by way of a code point
 * string and back. The number parsers share `parseNumber`, which trims before it parses strictly.
 * Formatting scans the pattern in `formatArguments`, hands what stands between two braces to
 * `fill`, and lets `parseStyle` and `styled` shape numbers. Nothing here keeps state between
 * calls.
 */
#include "platform/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Strings {
namespace {

/// Takes the first character off `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    std::size_t size = 0;
    UChar32 character = 0;
    // Moves `size` on by at least one byte even for malformed input, so loops that run until the
    // text is empty do end.
    U8_NEXT_OR_FFFD(text.data(), size, text.size(), character);
    text.remove_prefix(size);
    return static_cast<char32_t>(character);
}

// Stops early at the end of the text, and a count of zero or less skips nothing.
std::string_view skip(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count)
        takeCharacter(text);
    return text;
}

bool isSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

std::string_view withoutLeadingSpace(std::string_view text) {
    // `rest` runs one character ahead, and `text` catches up only when that character was white
    // space, so the first other character is kept.
    for (auto rest = text; !rest.empty() && isSpace(takeCharacter(rest));)
        text = rest;
    return text;
}

// Scans forwards, because characters vary in byte length, and remembers the byte offset just past
// the last character that is not white space. "a b " sets `end` to 1, then 3, and gives "a b".
std::string_view withoutTrailingSpace(std::string_view text) {
    std::size_t end = 0;
    for (auto rest = text; !rest.empty();)
        if (!isSpace(takeCharacter(rest)))
            end = text.size() - rest.size();
    return text.substr(0, end);
}

// Maps one code point to exactly one, so "ß" stays "ß" in upper case instead of becoming "SS".
std::string mapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string codePoints = toCodePoints(text);
    for (char32_t& character : codePoints)
        character = static_cast<char32_t>(map(static_cast<UChar32>(character)));
    return fromCodePoints(codePoints);
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12x" and the empty text give nothing, as does a
    // value too large for `Number`.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = withoutTrailingSpace(withoutLeadingSpace(text));
    // `from_chars` takes no leading plus, so one is dropped here. Without the second test "+-5"
    // would pass as -5; "++5" still fails because one plus remains.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return parseWhole<Number>(text);
}

std::string numberText(double number, std::chars_format style, int precision) {
    // At most 309 digits before the point, the point and 255 decimals make 565 characters.
    char digits[640]; // The largest double with the most decimals that a placeholder can ask for.
    return {digits, std::to_chars(digits, std::end(digits), number, style, precision).ptr};
}

struct NumberStyle {
    std::size_t digits = 1;
    int decimals = 0;
};

std::optional<NumberStyle> parseStyle(std::string_view style) {
    if (style.starts_with('D') || style.starts_with('F')) {
        // The 8-bit type limits the count to 255, which keeps the text within the buffer of
        // `numberText`. A letter without a count is refused.
        const auto count = parseWhole<std::uint8_t>(style.substr(1));
        if (!count)
            return std::nullopt;
        return style[0] == 'D' ? NumberStyle{.digits = *count} : NumberStyle{.decimals = *count};
    }
    // Without a point, `point` is the whole length and `decimals` is empty; the clamps keep
    // `substr` in range. "00" gives two digits and no decimals, "0.00" one digit and two decimals.
    const std::size_t point = std::min(style.find('.'), style.size());
    const std::string_view decimals = style.substr(std::min(point + 1, style.size()));
    if (style.empty() || style.find_first_not_of("0.") != style.npos || decimals.size() > UINT8_MAX)
        return std::nullopt;
    return NumberStyle{point, static_cast<int>(decimals.size())};
}

std::string styled(double number, NumberStyle style) {
    // Halves round away from zero, as people expect; the library would round them to even.
    const double magnitude = style.decimals == 0 ? std::round(std::abs(number)) : std::abs(number);
    std::string text = numberText(magnitude, std::chars_format::fixed, style.decimals);
    const std::size_t digits = std::min(text.find('.'), text.size());
    // Pads only the part before the point, and the sign comes after, so -5 with "D3" becomes
    // "-005".
    if (digits < style.digits)
        text.insert(0, style.digits - digits, '0');
    // A value that rounds to zero loses its sign: -0.4 without decimals reads "0".
    return number < 0 && magnitude != 0 ? '-' + text : text;
}

/// The text for what stands between a placeholder's braces.
std::optional<std::string> fill(std::string_view placeholder, std::initializer_list<Argument> arguments) {
    const std::size_t colon = placeholder.find(':');
    // With no colon, `substr` takes the whole placeholder as the index.
    const auto index = parseWhole<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    const Argument& argument = arguments.begin()[*index];
    // An argument that is no number, or a style that `parseStyle` refuses, falls through to the
    // plain text.
    if (colon != placeholder.npos && argument.number)
        if (const auto style = parseStyle(placeholder.substr(colon + 1)))
            return styled(*argument.number, *style);
    return argument.text;
}

} // namespace

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::string substring(std::string_view text, int start, int count) {
    text = skip(text, start);
    // The inner `skip` returns what follows the wanted part, and its byte size is cut off the end.
    // For "héllo" from 1 with count 2, "éllo" loses "lo" and leaves "él".
    text.remove_suffix(skip(text, count).size());
    return std::string(text);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> each;
    for (const char32_t character : toCodePoints(text))
        each.push_back(fromCodePoints({&character, 1}));
    return each;
}

std::string reversed(std::string_view text) {
    std::u32string codePoints = toCodePoints(text);
    std::ranges::reverse(codePoints);
    return fromCodePoints(codePoints);
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += takeCharacter(text);
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    // Reserves the longest encoding for each character, then shrinks to the bytes written.
    std::string text(codePoints.size() * U8_MAX_LENGTH, '\0');
    std::size_t size = 0;
    for (const char32_t character : codePoints)
        U8_APPEND_UNSAFE(text, size, character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character) ? U'\uFFFD' : character);
    text.resize(size);
    return text;
}

std::string toLower(std::string_view text) {
    return mapCharacters(text, u_tolower);
}

std::string toUpper(std::string_view text) {
    return mapCharacters(text, u_toupper);
}

std::string trim(std::string_view text) {
    return trimEnd(withoutLeadingSpace(text));
}

std::string trimEnd(std::string_view text) {
    return std::string(withoutTrailingSpace(text));
}

bool isBlank(std::string_view text) {
    return withoutLeadingSpace(text).empty();
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator never enters the loop, so the text comes back as one piece and `replace`
    // with an empty `from` changes nothing.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == text.npos)
            break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    const auto number = parseNumber<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

Argument::Argument(float value) : text(numberText(value, std::chars_format::general, 7)), number(value) {}

// Fifteen digits hide binary noise: 0.1 + 0.2 reads "0.3". `number` keeps the full value for a
// style to round.
Argument::Argument(double value) : text(numberText(value, std::chars_format::general, 15)), number(value) {}

std::string formatArguments(std::string_view pattern, std::initializer_list<Argument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        // Another "{" before any "}" means that this brace opens no placeholder. "{{0}}" therefore
        // goes to the other branch and comes out as "{0}".
        const std::size_t close = pattern.starts_with('{') ? pattern.find_first_of("{}", 1) : pattern.npos;
        if (close != pattern.npos && pattern[close] == '}') {
            // Filled text is never scanned again, so braces inside an argument stay as they are.
            text += fill(pattern.substr(1, close - 1), arguments).value_or(std::string(pattern.substr(0, close + 1)));
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            // A doubled brace is written once and skipped whole; a single one is copied.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace Strings
