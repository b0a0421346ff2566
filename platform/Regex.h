#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A Perl-style regular expression over characters, with look-around. `\s` and `\w` know all of Unicode; a code point
/// is written `\x{0600}`. Compiling costs, so keep one in a `static const`.
class Regex {
public:
    /// The whole match, then each group; a group that took no part is empty.
    using Groups = std::vector<std::string>;

    /// Throws std::invalid_argument for a broken pattern.
    explicit Regex(std::string_view pattern);

    /// Whether the pattern is found anywhere in `text`.
    bool isMatch(std::string_view text) const;
    /// Replaces every match; `$1` to `$9` in `replacement` stand for its groups.
    std::string replace(std::string_view text, std::string_view replacement) const;
    std::string replace(std::string_view text, const std::function<std::string(const Groups&)>& replacement) const;
    /// The pieces between the matches, empty ones included.
    std::vector<std::string> split(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};
