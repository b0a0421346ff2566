/*
 * Declares remote settings that are used in the order setDefaults, fetch, activate, getString.
 */
#pragma once

#include "platform/RemoteConfig.h"
#include "platform/Web.h"

namespace local {

/// Remote settings from one JSON object.
class JsonRemoteConfig : public RemoteConfig {
public:
    /// `source` is a file or an http(s) address.
    explicit JsonRemoteConfig(std::string source);
    ~JsonRemoteConfig() override;

    void checkDependencies(TaskResult::Callback done) override;
    void setDefaults(Json values, TaskResult::Callback done) override;
    void fetch(TaskResult::Callback done) override;
    FetchStatus lastFetchStatus() const override { return status; }
    void activate(TaskResult::Callback done) override;
    std::string getString(std::string_view key) const override;

private:
    TaskResult accept(const std::string& text);
    TaskResult fail(const std::string& reason);

    std::string source;
    std::vector<Web::RequestId> requests;
    // Pending also before the first fetch. A file source goes straight to Success or Failure.
    FetchStatus status = FetchStatus::Pending;
    Json defaults;
    // The last object accepted, which getString does not see until activate copies it to `active`.
    Json fetched;
    Json active;
};

} // namespace local
