#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The tags that a label understands. Whatever is not exactly one of them is text.
namespace Markup {

struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<std::uint32_t> argb;
    /// In canvas units; 0 leaves it to the label.
    float size = 0;
    float sizeFactor = 1;
};

/// Text in one style, or one inline picture.
struct Span {
    std::string text;
    Style style;
    std::optional<int> sprite;
};

constexpr int spriteCount = 2;

std::vector<Span> parse(std::string_view text);
std::string strip(std::string_view text);

} // namespace Markup
