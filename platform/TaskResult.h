#pragma once

#include <functional>
#include <string>

/// How a hosted service's task ended.
struct TaskResult {
    enum class State { Completed, Canceled, Faulted };
    using Callback = std::function<void(const TaskResult&)>;

    State state = State::Completed;
    std::string error;

    static TaskResult failure(std::string error) { return {State::Faulted, std::move(error)}; }

    bool ok() const { return state == State::Completed; }

    /// Hands this result to `done`, if there is one, at the start of the next frame.
    void postTo(Callback done) const;
};
