#pragma once

#include "platform/Node.h"
#include "platform/engine/Bus.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Behaviour on a scene object. It wakes when its object is first active and starts before its first update. The
/// constructor only keeps what it is given: node() and the other components are there from awake() on.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const Node& node() const { return host; }

    /// A disabled component gets no start, updates or back key. Its routines and listeners go on.
    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

    /// Runs `routine` up to its first wait. It ends when stopped, or when this object is deactivated or destroyed. On
    /// an inactive object it does not run.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    /// Only for a component that woke.
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onLowMemory() {}
    virtual void onBackKey() {}

    /// Subscribes a member function to a bus message until this component is destroyed.
    template <class Self, class... Args>
    void listen(std::string_view message, void (Self::*handler)(Args...)) {
        const Bus::ListenerId id = Bus::addListener<std::decay_t<Args>...>(
            message, guarded([this, handler](const auto&... args) { (static_cast<Self*>(this)->*handler)(args...); }));
        farewells.push_back(
            [name = std::string(message), id] { Bus::removeListener<std::decay_t<Args>...>(name, id); });
    }

    /// Wraps a callback for a service, so that it does nothing once this component is gone.
    template <class Callback>
    auto guarded(Callback callback) {
        return [self = weak_from_this(), callback = std::move(callback)](auto&&... args) {
            if (const auto alive = self.lock(); alive && !alive->destroyed)
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class LifeCycle;

    Node host;
    std::vector<RoutineHandle> routines;
    std::vector<std::function<void()>> farewells;
    bool isEnabled = true;
    bool active = false;
    bool woken = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

/// A component that others reach as `T::Instance`. It sets that itself, as a rule when it wakes; it is cleared here.
template <class T>
class Manager : public Component {
public:
    static inline T* Instance = nullptr;

    ~Manager() override {
        if (static_cast<void*>(Instance) == this)
            Instance = nullptr;
    }
};
