/*
 * Turns the text that `getString` supplies into typed values, and refuses text it cannot read
 * instead of guessing.
 */
#include "platform/RemoteConfig.h"

#include "platform/Strings.h"

std::string RemoteConfig::nameOf(FetchStatus status) {
    if (status == FetchStatus::Pending)
        return "Pending";
    return status == FetchStatus::Success ? "Success" : "Failure";
}

// Case and outer spaces do not matter: " Yes " is true. A key with neither a value nor a default
// reads as empty text and so is false, while "2" throws.
bool RemoteConfig::getBool(std::string_view key) const {
    const std::string text = Strings::toLower(Strings::trim(getString(key)));
    for (const char* word : {"true", "1", "yes", "on"})
        if (text == word)
            return true;
    for (const char* word : {"false", "0", "no", "off", ""})
        if (text == word)
            return false;
    throw std::runtime_error(Strings::format("\"{0}\" is not a boolean", key));
}

std::int64_t RemoteConfig::getLong(std::string_view key) const {
    if (const auto number = Strings::parseLong(getString(key)))
        return *number;
    throw std::runtime_error(Strings::format("\"{0}\" is not an integer", key));
}
