/*
 * Offers typed reads and writes over `find` and `put`, which a derived class supplies; no getter
 * converts one number type to another.
 */
#include "platform/KeyValueStore.h"

#include "platform/Strings.h"

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    // `std::get_if` gives null for a null pointer as well as for another type, so a missing key
    // and one holding 2.5 both give the fallback.
    const auto* number = std::get_if<int>(find(key));
    return number ? *number : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const auto* number = std::get_if<float>(find(key));
    return number ? *number : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

std::optional<std::string> KeyValueStore::getAsText(std::string_view key) const {
    const Value* value = find(key);
    if (!value)
        return std::nullopt;
    return std::visit([](const auto& held) { return Strings::Argument(held).text; }, *value);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    put(key, value);
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    put(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    // The copy is explicit because a `string_view` does not convert to the variant by itself.
    put(key, std::string(value));
}
