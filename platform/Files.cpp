/*
 * Maps resource names to packaged files through readAsset and parses them on request.
 */
#include "platform/Files.h"

#include "platform/PlatformLog.h"
#include "platform/Strings.h"

std::optional<std::string> Files::resource(std::string_view name) const {
    return readAsset(std::string(name) + ".json");
}

Json Files::jsonResource(std::string_view name) const {
    // This text stands when there is no file; a failed parse overwrites it, so one log line serves
    // both cases.
    std::string error = "it is missing";
    if (const auto text = resource(name))
        if (auto json = Json::parse(*text, &error))
            return std::move(*json);
    PlatformLog::error(Strings::format("Cannot load the resource {0}: {1}", name, error));
    return {};
}
