/*
 * Brings up Firebase as a chain of callbacks: dependencies, analytics, messaging, then the remote
 * config's defaults, fetch, activation and values. A failure in messaging is logged and passed
 * over, while one in another step cuts the chain short; both ways lead to done, which lets the
 * main menu go on. The event and property methods depend on the analytics flag that this chain
 * sets, and drop what comes before it.
 */
#include "foundation/FireBaseInit.h"

#include "foundation/Log.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "platform/CloudMessaging.h"
#include "platform/PlatformLog.h"
#include "platform/RemoteConfig.h"
#include "shell/MainMenuManager.h"

namespace {

/// Every path of the start-up chain ends here exactly once.
void done() {
    // The callbacks may arrive when there is no main menu, and then nobody is told.
    if (MainMenuManager::Instance)
        MainMenuManager::Instance->FirebseInitDone();
}

void fail(const std::string& message) {
    Log::E(message);
    done();
}

/// Whether `step` ran through. Its failure is logged after `prefix`.
bool attempt(const std::string& prefix, const std::function<void()>& step) {
    // Covers what the call itself throws. A failure that comes later reaches the callback as a
    // TaskResult, so the steps of the chain check both.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::E(prefix + error.what());
        return false;
    }
}

} // namespace

void FireBaseInit::awake() {
    Instance = this;
    RemoteConfig::get().checkDependencies(guarded([this](const TaskResult& task) {
        if (task.ok())
            InitializeFirebase();
        else
            fail("Could not resolve all Firebase dependencies: " + task.error);
    }));
}

void FireBaseInit::onDestroy() {
    // The listener holds a pointer to this object, so it is taken away before the object goes.
    if (_messagingInitialized)
        CloudMessaging::get().setListener({});
}

void FireBaseInit::InitializeFirebase() {
    // Without analytics the chain ends here: messaging and remote config are not started, and the
    // flag stays false, so later events are dropped.
    if (!attempt("Error initializing Firebase Analytics: ", [] { Analytics::get().setCollectionEnabled(true); }))
        return done();
    isFirebaseAnalyticsReady = true;
    Log::D("Firebase Analytics initialized");

    // The result is ignored on purpose of the chain: remote config goes on without messaging.
    attempt("Error initializing Firebase Messaging: ", [this] { InitializeFirebaseMessaging(); });

    const auto handOverDefaults = [this] {
        RemoteConfig::get().setDefaults(builtInDefaults(), guarded([this](const auto& task) { defaultsSet(task); }));
    };
    // done is called here just when the hand-over throws. Otherwise defaultsSet carries the chain
    // on, and a call here would report the end too early.
    if (!attempt("Error during Firebase RemoteConfig initialization: ", handOverDefaults))
        done();
    Log::D("Firebase Init!");
}

// The fetch starts from here, so it cannot overtake the defaults. If they fail, nothing is
// fetched.
void FireBaseInit::defaultsSet(const TaskResult& task) {
    if (!task.ok()) {
        Log::D(task.state == TaskResult::State::Canceled ? "RemoteConfig canceled!" : "RemoteConfig faulted!");
        return done();
    }
    Log::D("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void FireBaseInit::FetchDataAsync() {
    Log::D("Fetching data...");
    const auto fetch = [this] {
        RemoteConfig::get().fetch(guarded([this](const auto& task) { RemoteDataFetchComplete(task); }));
    };
    if (!attempt("Error fetching data from Firebase RemoteConfig: ", fetch))
        done();
}

void FireBaseInit::RemoteDataFetchComplete(const TaskResult& fetchTask) {
    if (!fetchTask.ok())
        return fail("Fetch failed: " + fetchTask.error);
    Log::D("Fetch completed successfully!");

    RemoteConfig& config = RemoteConfig::get();
    // A task can complete although the fetch itself did not succeed, so the status is checked as
    // well.
    if (config.lastFetchStatus() != RemoteConfig::FetchStatus::Success)
        return fail("Fetch completed but LastFetchStatus=" + RemoteConfig::nameOf(config.lastFetchStatus()));

    const auto activate = [&] { config.activate(guarded([this](const auto& task) { activated(task); })); };
    if (!attempt("Error during remote data fetch: ", activate))
        done();
}

void FireBaseInit::activated(const TaskResult& task) {
    if (!task.ok())
        return fail("Error activating remote config.");
    Log::D("Remote data activated.");
    GetRemoteData();
}

void FireBaseInit::GetRemoteData() {
    attempt("Error while retrieving remote config data: ", [this] {
        read(RemoteConfig::get(), [](float speed) { SettingsManager::Instance->SetGameAnimationsSpeed(speed); });
    });
    // Outside the attempt, so the menu goes on even when reading the values throws.
    done();
}

void FireBaseInit::InitializeFirebaseMessaging() {
    // The flag is raised before the setup, so a second call returns at once, and onDestroy clears
    // the listener even if a step below throws.
    if (std::exchange(_messagingInitialized, true))
        return;

    CloudMessaging& messaging = CloudMessaging::get();
    messaging.setTokenRegistrationOnInit(true);
    messaging.setListener({
        .onMessage = guarded(OnMessageReceived),
        .onToken = guarded([this](const std::string& token) { OnTokenReceived(token); }),
    });
    // This callback captures nothing, so a late answer from the player does not depend on this
    // object.
    messaging.requestPermission([](const TaskResult& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
    Log::D("Firebase Messaging initialized");
}

void FireBaseInit::OnTokenReceived(const std::string& token) {
    Log::D("Received Registration Token: " + token);
}

void FireBaseInit::OnMessageReceived(const std::string& from) {
    Log::D("Received a new message from: " + from);
}

// Logs how the operation ended, with the error's text for a fault, and returns true just when the
// task is ok.
bool FireBaseInit::LogTaskCompletion(const TaskResult& task, const std::string& operation) {
    switch (task.state) {
    case TaskResult::State::Canceled:
        Log::D(operation + " canceled.");
        break;
    case TaskResult::State::Faulted:
        Log::D(operation + " encounted an error.");
        Log::D(task.error);
        break;
    case TaskResult::State::Completed:
        Log::D(operation + " completed");
        break;
    }
    return task.ok();
}

// False when analytics is not ready or the call threw, so the LogEvent methods report just the
// events that were handed over. The subject merely words the error message.
bool FireBaseInit::send(const std::string& name, const std::vector<Parameter>& parameters,
                        const std::string& subject) const {
    return isFirebaseAnalyticsReady && attempt("Error logging event '" + name + "' with " + subject + ": ",
                                               [&] { Analytics::get().logEvent(name, parameters); });
}

void FireBaseInit::LogEvent(const std::string& name) const {
    if (send(name, {}, "parameter"))
        PlatformLog::info("LogEvent: " + name);
}

void FireBaseInit::LogEvent(const std::string& name, const std::string& parameterName,
                            const std::string& parameterValue) const {
    if (send(name, {Parameter{parameterName, parameterValue}}, "parameter '" + parameterName + "'"))
        Log::D("LogEvent: " + name + " " + parameterName + " " + parameterValue);
}

void FireBaseInit::LogEvent(const std::string& name, const Parameter& _param) const {
    if (send(name, {_param}, "parameter"))
        PlatformLog::info("LogEvent: " + name);
}

void FireBaseInit::LogEvent(const std::string& name, const std::vector<Parameter>& _params) const {
    if (send(name, _params, "parameters"))
        PlatformLog::info("LogEvent: " + name);
}

void FireBaseInit::LogEvent(const std::string& name, std::initializer_list<Parameter> _params) const {
    // The explicit vector picks the overload above; a bare list would call this one again.
    LogEvent(name, std::vector<Parameter>(_params));
}

void FireBaseInit::SetUserProperty(const std::string& name, const std::string& property) const {
    // A value equal to the stored one is not sent again.
    if (!isFirebaseAnalyticsReady || PrefsController::getUserProperty(name) == property)
        return;
    attempt("Error setting user property '" + name + "': ", [&] {
        Analytics::get().setUserProperty(name, property);
        // Stored after the sending: if that throws, the old value stays and the next call tries
        // again.
        PrefsController::setUserProperty(name, property);
        Log::D("SetUserProperty: " + name + " = " + property);
    });
}
