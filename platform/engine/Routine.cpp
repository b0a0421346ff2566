/*
 * Runs coroutines as resumable runs that are polled once per step. Routines::start() makes a
 * RoutineRun and resumes it to its first wait; each wait stores the innermost suspended frame and
 * a condition in the run through waitUntil(). step() resumes the runs whose condition holds, and
 * stepEndOfFrame() those waiting for the end of the frame. Awaited routines share the run of their
 * caller, so stopping it ends the whole chain: destroying the root frame destroys the routines
 * held inside it.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Faults.h"
#include "platform/engine/Time.h"

#include <vector>

/// A started routine, with those that it is waiting for inside it.
struct RoutineRun {
    explicit RoutineRun(Routine routine) : waiting(routine.frame), root(std::move(routine)) {
        waiting.promise().run = this;
    }

    void resume() {
        // Cleared before resuming, because the coroutine sets its next wait during the call.
        ready = nullptr;
        atEndOfFrame = false;
        executing = true;
        waiting.resume();
        executing = false;
        if (root->frame.done()) {
            // await_resume() rethrows what the root routine let escape, so that it is reported as
            // a fault.
            Faults::contain([this] { root->await_resume(); });
            ended = true;
        }
        if (ended)
            end();
    }

    // A frame that is executing cannot be destroyed; resume() does it once the routine has reached a wait.
    void end() {
        ended = true;
        if (!executing)
            root.reset();
    }

    Routine::Frame waiting;
    std::optional<Routine> root;
    std::function<bool()> ready;
    bool atEndOfFrame = false;
    bool executing = false;
    bool ended = false;
};

namespace {

// Sums of sixtieths fall a hair short of round numbers.
constexpr double tolerance = 1e-6;

std::vector<std::shared_ptr<RoutineRun>> runs;

template <class Predicate>
void resumeThose(Predicate isDue) {
    // Walks a copy: a resumed routine may start or stop others. New runs wait for a later pass,
    // and the copy keeps each run alive while it executes.
    for (const auto& run : std::vector(runs))
        if (!run->ended && isDue(*run))
            run->resume();
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void waitFor(Routine::Frame waiting, double seconds, double (*now)()) {
    // The frame test makes even a wait of zero last until a later frame; NextFrame relies on it
    // alone, since its due time has already passed.
    Routines::waitUntil(waiting, [now, due = now() + seconds - tolerance, frame = Time::frame()] {
        return Time::frame() > frame && now() >= due;
    });
}

} // namespace

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A stopped run must not go on in its caller; the no-op handle returns control to resume(),
    // which then destroys the frames.
    if (promise.caller && !promise.run->ended)
        return promise.caller;
    return std::noop_coroutine();
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    if (frame.promise().run->ended)
        return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::isRunning() const {
    const auto alive = run.lock();
    return alive && !alive->ended;
}

void RoutineHandle::stop() const {
    if (const auto alive = run.lock(); alive && !alive->ended)
        alive->end();
}

void RoutineHandle::await_suspend(Routine::Frame waiting) const {
    Routines::waitUntil(waiting, [other = *this] { return !other.isRunning(); });
}

void Seconds::await_suspend(Routine::Frame waiting) const {
    waitFor(waiting, seconds, Time::now);
}

void RealSeconds::await_suspend(Routine::Frame waiting) const {
    waitFor(waiting, seconds, [] { return Clock::get().now(); });
}

void NextFrame::await_suspend(Routine::Frame waiting) const {
    waitFor(waiting, 0, Time::now);
}

void EndOfFrame::await_suspend(Routine::Frame waiting) const {
    // The empty condition keeps step() from resuming this run, and the flag is set afterwards for
    // stepEndOfFrame().
    Routines::waitUntil(waiting, nullptr);
    waiting.promise().run->atEndOfFrame = true;
}

void Routines::waitUntil(Routine::Frame waiting, std::function<bool()> ready) {
    RoutineRun& run = *waiting.promise().run;
    run.waiting = waiting;
    run.ready = std::move(ready);
}

RoutineHandle Routines::start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    runs.push_back(run);
    owned.emplace_back(run);
    run->resume();
    return RoutineHandle(run);
}

void Routines::step() {
    resumeThose([](const RoutineRun& run) { return run.ready && run.ready(); });
}

void Routines::stepEndOfFrame() {
    resumeThose([](const RoutineRun& run) { return run.atEndOfFrame; });
}

void Routines::stopAll() {
    // The list is emptied first; a run that is executing right now only gets marked and is
    // destroyed when it reaches its next wait.
    for (const auto& run : std::exchange(runs, {}))
        run->end();
}
