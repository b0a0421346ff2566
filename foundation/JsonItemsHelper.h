#pragma once

#include "foundation/JsonHelper.h"

/// Reads and writes the records under the root field "items". A record also has `Json toJson() const`.
class JsonItemsHelper {
public:
    JsonItemsHelper() = delete;

    /// As `JsonHelper::FromJson`.
    template <class Record>
    static std::optional<std::vector<Record>> FromJson(std::string_view text) {
        return JsonHelper::FromJson<Record>(text, field);
    }

    template <class Record>
    static std::string ToJson(const std::vector<Record>& array) {
        Json items = Json::array();
        for (const Record& record : array)
            items.push(record.toJson());
        return Json::object({{field, std::move(items)}}).dump();
    }

private:
    static constexpr char field[] = "items";
};
