#pragma once

#include "platform/Json.h"
#include "platform/Service.h"
#include "platform/TaskResult.h"

/// Settings that a publisher changes without a new release. Fetched values count once they are activated.
class RemoteConfig : public Service<RemoteConfig> {
public:
    enum class FetchStatus { Success, Failure, Pending };
    static std::string nameOf(FetchStatus status);

    /// Completes when the hosted services are available; otherwise the error is the name of their status.
    virtual void checkDependencies(TaskResult::Callback done) = 0;
    /// `defaults` is an object with the values of the keys that the publisher does not set.
    virtual void setDefaults(Json defaults, TaskResult::Callback done) = 0;
    virtual void fetch(TaskResult::Callback done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    virtual void activate(TaskResult::Callback done) = 0;

    /// The active value as text, else the default, else the empty text.
    virtual std::string getString(std::string_view key) const = 0;
    /// Both throw std::runtime_error, naming the key but not the value, for a value of another kind.
    bool getBool(std::string_view key) const;
    std::int64_t getLong(std::string_view key) const;
};
