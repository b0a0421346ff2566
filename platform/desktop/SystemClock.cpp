#include "platform/desktop/SystemClock.h"

#include <ctime>
#include <sys/prctl.h>
#include <thread>

namespace desktop {
namespace {

using Steady = std::chrono::steady_clock;

// The steady clock reads CLOCK_MONOTONIC, so its time points are deadlines for that clock as they stand.
void restUntil(Steady::time_point deadline) {
    // Otherwise the kernel may let a sleep run up to 50 microseconds long, to wake it together with others.
    [[maybe_unused]] thread_local const bool precise = prctl(PR_SET_TIMERSLACK, 1UL) == 0;
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    const timespec until{.tv_sec = static_cast<time_t>(since / 1'000'000'000),
                         .tv_nsec = static_cast<long>(since % 1'000'000'000)};
    // A signal cuts the rest short; the caller reads the clock again anyway.
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

} // namespace

SystemClock::SystemClock(double reading)
    : start(Steady::now() - std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(reading))) {}

double SystemClock::now() const {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

void SystemClock::sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SystemClock::spinUntil(double time) {
    const Steady::time_point end =
        start + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(time));
    while (Steady::now() < end)
        restUntil(end);
}

} // namespace desktop
