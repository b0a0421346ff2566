#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct RoutineRun;

/// A timed sequence written as a coroutine. It does nothing until a component starts it or another routine awaits it.
/// Take its parameters by value, and make it a member function: a lambda's captures would die before it does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // `co_await other()` runs it as a part of the routine that waits.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A routine that has been started. Awaiting it waits for its end, however that comes.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool isRunning() const;
    /// Safe at any time. A routine that stops itself goes on to its next wait and ends there.
    void stop() const;

    bool await_ready() const { return !isRunning(); }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineRun> run;
};

/// Waits for game time. Like every timed wait it takes at least until the next frame.
struct Seconds : std::suspend_always {
    explicit Seconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame waiting) const;
    double seconds;
};

/// Waits for real time, which runs on while the game is paused.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame waiting) const;
    double seconds;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Frame waiting) const;
};

/// Waits until this frame has been laid out and drawn.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame waiting) const;
};

namespace Routines {

/// Has `waiting` resumed in the first routine step at which `ready` holds.
void waitUntil(Routine::Frame waiting, std::function<bool()> ready);

// The engine's own.
RoutineHandle start(Routine routine, std::vector<RoutineHandle>& owned);
void step();
void stepEndOfFrame();
void stopAll();

} // namespace Routines

/// A service's answer, which is dropped when the routine has ended by the time it comes:
///
///     Answer<Reply> answer;
///     service.ask(question, answer.callback());
///     const Reply reply = co_await answer;
template <class T>
class Answer {
public:
    std::function<void(T)> callback() const {
        return [slot = slot](T value) { *slot = std::move(value); };
    }

    bool await_ready() const { return slot->has_value(); }
    void await_suspend(Routine::Frame waiting) const {
        Routines::waitUntil(waiting, [slot = slot] { return slot->has_value(); });
    }
    T await_resume() const { return std::move(**slot); }

private:
    std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();
};
