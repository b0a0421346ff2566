/*
 * Turns tagged text into spans in a single pass from left to right. parse() cuts off one tag or
 * one stretch of text at a time and feeds it to a Reader, which holds the current style and opens
 * a new span when text follows a tag that it accepted. A tag that the Reader refuses goes back
 * through addText() as plain characters, so malformed markup stays visible. strip() reuses the
 * parser and joins the text, which leaves sprites out.
 */
#include "platform/engine/Markup.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace Markup {
namespace {

constexpr std::size_t longestTag = 32;

template <class Number, class... Base>
std::optional<Number> numberIn(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must fill the whole text: "12" passes, while "12px" and an empty text give
    // nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<std::uint32_t> colorIn(std::string_view value) {
    static const std::map<std::string_view, std::uint32_t> names = {
        {"black", 0xFF000000}, {"white", 0xFFFFFFFF},  {"red", 0xFFFF0000},    {"green", 0xFF00FF00},
        {"blue", 0xFF0000FF},  {"yellow", 0xFFFFFF00}, {"orange", 0xFFFF8000}, {"purple", 0xFFA020F0}};
    if (const auto named = names.find(value); named != names.end())
        return named->second;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    const auto digits = numberIn<std::uint32_t>(value.substr(1), 16);
    if (!digits)
        return std::nullopt;
    // Six digits get full opacity. Eight digits carry alpha last, and it moves to the front:
    // #FF800040 becomes 0x40FF8000.
    return value.size() == 7 ? 0xFF000000 | *digits : *digits >> 8 | *digits << 24;
}

class Reader {
public:
    void addText(std::string_view text) {
        // The flag starts out true, so the first text always opens a span and spans.back() below
        // has something to refer to.
        if (std::exchange(styleChanged, false))
            spans.push_back({.style = style});
        spans.back().text += text;
    }

    /// False when `tag`, given without its brackets, is none of ours.
    bool addTag(std::string_view tag) {
        if (tag == "br") {
            addText("\n");
            return true;
        }
        const std::size_t equals = tag.find('=');
        std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        const bool known = equals == std::string_view::npos ? toggle(tag) : assign(tag.substr(0, equals), value);
        // Set after a sprite too, although the style is the same; otherwise the next text would be
        // appended to the picture's span.
        styleChanged |= known;
        return known;
    }

    std::vector<Span> spans;

private:
    bool toggle(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string_view name = tag.substr(opens ? 0 : 1);
        if (name == "b")
            style.bold = opens;
        else if (name == "i")
            style.italic = opens;
        else if (name == "u")
            style.underline = opens;
        else if (name == "color" && !opens)
            style.argb = pop(colors).argb;
        else if (name == "size" && !opens) {
            const Style before = pop(sizes);
            style.size = before.size;
            style.sizeFactor = before.sizeFactor;
        } else
            return false;
        return true;
    }

    bool assign(std::string_view name, std::string_view value) {
        if (const auto color = name == "color" ? colorIn(value) : std::nullopt) {
            colors.push_back(style);
            style.argb = color;
            return true;
        }
        if (name == "size") {
            const bool percent = value.ends_with('%');
            const auto number = numberIn<float>(value.substr(0, value.size() - (percent ? 1 : 0)));
            // Written as a negated range so that NaN, which fails both comparisons, is refused as
            // well.
            if (!number || !(*number >= 1 && *number <= 500))
                return false;
            sizes.push_back(style);
            // A percentage leaves the size to the label and scales it: "150%" gives size 0 and
            // factor 1.5. It replaces an enclosing size and does not multiply with it.
            style.size = percent ? 0 : *number;
            style.sizeFactor = percent ? *number / 100 : 1;
            return true;
        }
        const auto index = name == "sprite" ? numberIn<int>(value) : std::nullopt;
        if (!index || *index < 0 || *index >= spriteCount)
            return false;
        spans.push_back({.style = style, .sprite = index});
        return true;
    }

    static Style pop(std::vector<Style>& stack) {
        // A closing tag with nothing open falls back to the default style and still counts as a
        // tag.
        if (stack.empty())
            return {};
        const Style top = stack.back();
        stack.pop_back();
        return top;
    }

    Style style;
    std::vector<Style> colors;
    std::vector<Style> sizes;
    bool styleChanged = true;
};

} // namespace

std::vector<Span> parse(std::string_view text) {
    Reader reader;
    while (!text.empty()) {
        // The closing bracket must lie within the first longestTag characters, so a lone '<' does
        // not search the whole text.
        const std::size_t close = text.starts_with('<') ? text.substr(0, longestTag).find('>') : std::string_view::npos;
        std::size_t taken = close + 1;
        if (close == std::string_view::npos || !reader.addTag(text.substr(1, close - 1))) {
            // Searching from 1 skips a refused '<' at the front, so at least one character is
            // taken and the loop ends.
            taken = std::min(text.find('<', 1), text.size());
            reader.addText(text.substr(0, taken));
        }
        text.remove_prefix(taken);
    }
    return std::move(reader.spans);
}

std::string strip(std::string_view text) {
    std::string plain;
    for (const Span& span : parse(text))
        plain += span.text;
    return plain;
}

} // namespace Markup
