#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The conventions of a language and region.
class Culture {
public:
    /// The culture called "en-US", "de" or the like; nothing when its language is unknown.
    static std::optional<Culture> named(std::string_view name);

    /// Latin digits with the culture's group separators and no decimals (the pattern "N0").
    std::string formatGrouped(std::int64_t number) const;
    /// The ISO code in lower case, such as "en".
    const std::string& twoLetterLanguage() const { return language; }

private:
    Culture() = default;

    std::string locale;
    std::string language;
};
