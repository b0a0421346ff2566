#pragma once

#include "platform/engine/Time.h"

#include <chrono>

namespace desktop {

/// The machine's monotonic clock.
class SystemClock : public Clock {
public:
    /// A clock that shows `reading` seconds now, so that it can take over from another one.
    explicit SystemClock(double reading = 0);

    double now() const override;
    void sleep(int milliseconds) override;
    /// Between two readings the processor rests until `time` itself, on the clock that it reads: the wait ends as
    /// punctually as a busy one, at a small share of its cost.
    void spinUntil(double time) override;

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point start;
};

} // namespace desktop
