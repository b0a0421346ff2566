#pragma once

#include "platform/Json.h"

#include <optional>
#include <string>
#include <vector>

struct Translation {
    /// A language's table name or events file name.
    std::string key;
    std::string value;
};

/// One entry of the events file.
struct GameEventData {
    int id = 0;
    /// The start, in Unix seconds.
    std::int64_t timestamp = 0;
    std::vector<Translation> translations;

    static GameEventData fromJson(const Json& record) {
        GameEventData data{record["id"].asInt(), record["timestamp"].asLong(), {}};
        for (const Json& pair : record["translations"].elements())
            data.translations.push_back({pair["key"].asString(), pair["value"].asString()});
        return data;
    }
};

/// The root of the events file.
struct EventDataWrapper {
    std::optional<std::vector<GameEventData>> events;
};
