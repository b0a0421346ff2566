/*
 * Walks dotted paths through nested JSON, reading by reference and writing by rebuilding the
 * objects along the path.
 */
#include "platform/Deployment.h"

#include "platform/Strings.h"

namespace {

// Takes one key per call. An absent key reads as null, which set turns into an object, so setting
// "rooms.url" in empty settings creates "rooms" first.
Json withValue(Json object, std::string_view path, Json value) {
    const std::size_t dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    object.set(key,
               dot == path.npos ? std::move(value) : withValue(object[key], path.substr(dot + 1), std::move(value)));
    return object;
}

} // namespace

const Json& Deployment::value(std::string_view path) const {
    const Json* found = &settings;
    // Once a key is missing, the rest of the path reads as null too.
    for (const std::string& key : Strings::split(path, "."))
        found = &(*found)[key];
    return *found;
}

void Deployment::set(std::string_view path, Json value) {
    settings = withValue(std::move(settings), path, std::move(value));
}
