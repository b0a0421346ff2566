/*
 * Keeps events and user properties in the order they arrive, for tests to read back directly or by
 * event name. Each call first passes the `broken` check, so a call that throws records nothing.
 * Events are kept whether or not collection is enabled.
 */
#pragma once

#include "platform/Analytics.h"

#include <map>

class FakeAnalytics : public Analytics {
public:
    using Parameters = std::map<std::string, std::variant<std::string, std::int64_t>>;

    std::vector<std::pair<std::string, Parameters>> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    bool collecting = false;
    /// While set, every call throws.
    bool broken = false;

    /// The parameters of each event of this name, oldest first.
    std::vector<Parameters> named(const std::string& name) const {
        // Holds copies, so the result stays as it is when more events arrive. It is empty if there
        // was no such event.
        std::vector<Parameters> found;
        for (const auto& [event, parameters] : events)
            if (event == name)
                found.push_back(parameters);
        return found;
    }

    void setCollectionEnabled(bool enabled) override {
        failIfBroken();
        collecting = enabled;
    }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        failIfBroken();
        // The reference is good only until `events` grows again. A parameter name given twice
        // keeps its last value.
        Parameters& values = events.emplace_back(name, Parameters()).second;
        for (const Parameter& parameter : parameters)
            values[parameter.name] = parameter.value;
    }
    void setUserProperty(const std::string& name, const std::string& value) override {
        failIfBroken();
        userProperties.emplace_back(name, value);
    }

private:
    void failIfBroken() const {
        if (broken)
            throw std::runtime_error("analytics is down");
    }
};
