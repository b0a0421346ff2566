#pragma once

#include "foundation/RemoteSettings.h"
#include "platform/Analytics.h"
#include "platform/engine/Component.h"

#include <initializer_list>

struct TaskResult;

/// Starts analytics, messaging and remote configuration, holds the remote settings, and tells the main menu when that
/// is over, however it went. Analytics calls are dropped until analytics is ready and never throw.
class FireBaseInit : public Manager<FireBaseInit>, public RemoteSettings {
public:
    using Parameter = Analytics::Parameter;

    void LogEvent(const std::string& name) const;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) const;
    void LogEvent(const std::string& name, const Parameter& _param) const;
    void LogEvent(const std::string& name, const std::vector<Parameter>& _params) const;
    /// `LogEvent("game_end", {{"result", "win"}, {"level", 15}})`
    void LogEvent(const std::string& name, std::initializer_list<Parameter> _params) const;
    /// Sent only when it differs from the value sent last.
    void SetUserProperty(const std::string& name, const std::string& property) const;

    /// Does nothing after the first call.
    void InitializeFirebaseMessaging();

    bool isFirebaseAnalyticsReady = false;

protected:
    void awake() override;
    void onDestroy() override;

    virtual void OnTokenReceived(const std::string& token);

private:
    static void OnMessageReceived(const std::string& from);
    static bool LogTaskCompletion(const TaskResult& task, const std::string& operation);

    void InitializeFirebase();
    void defaultsSet(const TaskResult& task);
    void FetchDataAsync();
    void RemoteDataFetchComplete(const TaskResult& fetchTask);
    void activated(const TaskResult& task);
    void GetRemoteData();

    /// Whether the event went out. `subject` completes the failure's log line.
    bool send(const std::string& name, const std::vector<Parameter>& parameters, const std::string& subject) const;

    bool _messagingInitialized = false;
};
