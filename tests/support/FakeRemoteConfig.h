/*
 * Plays the remote configuration service, with one settable result for each step from checking
 * dependencies to activating. Values are readable at once, whichever steps have been taken.
 */
#pragma once

#include "platform/RemoteConfig.h"

/// Serves `values`; each step ends as the test has set it.
class FakeRemoteConfig : public RemoteConfig {
public:
    explicit FakeRemoteConfig(Json::Object members = {}) : values(Json::object(std::move(members))) {}

    Json values;
    Json defaults;
    TaskResult dependenciesResult;
    TaskResult defaultsResult;
    TaskResult fetchResult;
    TaskResult activateResult;
    FetchStatus fetchStatus = FetchStatus::Success;
    /// While set, a fetch waits for `finishFetch`.
    bool holdFetch = false;

    // The held callback is taken out before it is answered, so it is not kept for a second answer.
    void finishFetch() { fetchResult.postTo(std::exchange(heldFetch, {})); }

    void checkDependencies(TaskResult::Callback done) override { dependenciesResult.postTo(std::move(done)); }
    void setDefaults(Json given, TaskResult::Callback done) override {
        defaults = std::move(given);
        defaultsResult.postTo(std::move(done));
    }
    void fetch(TaskResult::Callback done) override {
        // Stored even when the fetch is not held, so that both ways end in finishFetch.
        heldFetch = std::move(done);
        if (!holdFetch)
            finishFetch();
    }
    FetchStatus lastFetchStatus() const override { return fetchStatus; }
    void activate(TaskResult::Callback done) override { activateResult.postTo(std::move(done)); }
    std::string getString(std::string_view key) const override {
        // A served value wins over the default, even if it is empty. The default is used only
        // where the key is missing.
        return (values.has(key) ? values : defaults)[key].toText();
    }

private:
    TaskResult::Callback heldFetch;
};
