#pragma once

#include "platform/Json.h"
#include "platform/Service.h"

/// The addresses and identifiers that a publisher sets in deployment.json.
class Deployment : public Service<Deployment> {
public:
    explicit Deployment(Json settings) : settings(std::move(settings)) {}

    /// A setting by its dotted path, such as "rooms.url"; null when it is not set.
    const Json& value(std::string_view path) const;
    /// Empty when it is not set.
    const std::string& text(std::string_view path) const { return value(path).asString(); }

    /// Overrides a setting for this run.
    void set(std::string_view path, Json value);

private:
    Json settings;
};
