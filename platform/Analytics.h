#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// Usage events. Nothing is recorded until collection is switched on. A call that fails throws std::runtime_error.
class Analytics : public Service<Analytics> {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};
