#pragma once

#include "platform/Json.h"

#include <string>

/// One entry of a language's event-question file.
struct EventQuestion {
    std::string id;
    std::string q;
    /// `a1` is the correct one.
    std::string a1, a2, a3, a4;
    /// The id of its event.
    int e = 0;

    static EventQuestion fromJson(const Json& record) {
        const auto text = [&](const char* field) { return record[field].toText(); };
        return {text("id"), text("q"), text("a1"), text("a2"), text("a3"), text("a4"), record["e"].asInt()};
    }
};
