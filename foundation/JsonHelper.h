#pragma once

#include "platform/Json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Reads the records under the root field "questions". A record has `static Record fromJson(const Json&)`.
class JsonHelper {
public:
    JsonHelper() = delete;

    /// Nothing when the root has no such array. Throws std::runtime_error for a text that is not a JSON object.
    template <class Record>
    static std::optional<std::vector<Record>> FromJson(std::string_view text, std::string_view field = "questions") {
        std::string error = "the root is not an object";
        const std::optional<Json> root = Json::parse(text, &error);
        if (!root || !root->isObject())
            throw std::runtime_error(error);

        const Json& array = (*root)[field];
        if (!array.isArray())
            return std::nullopt;
        std::vector<Record> records;
        records.reserve(array.size());
        for (const Json& element : array.elements())
            records.push_back(Record::fromJson(element));
        return records;
    }
};
