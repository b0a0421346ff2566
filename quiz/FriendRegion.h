#pragma once

#include <string>
#include <string_view>

/// Where the friends whom a player can phone come from.
struct FriendRegion {
    enum class Set { Default, Western, Slavic, African, MiddleEast, AsiaAndSouthAmerica };

    /// By the device's locale, such as "pt_BR", and the English name of its language.
    static FriendRegion of(std::string_view locale, std::string_view systemLanguage);

    Set set = Set::Default;
    /// The log line that tells of the choice.
    std::string announcement;
};
