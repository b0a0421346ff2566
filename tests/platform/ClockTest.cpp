#include "platform/desktop/SystemClock.h"

#include <gtest/gtest.h>

// The machine's clock is the one thing here that a test cannot own, so these check only what holds on any machine.
TEST(SystemClock, TakesOverFromAReadingAndNeverEndsAWaitEarly) {
    desktop::SystemClock clock(1000);
    EXPECT_GE(clock.now(), 1000);
    EXPECT_LT(clock.now(), 1001);

    // Shorter than one rest, several rests, the longest that a frame waits, and a deadline already past.
    for (const double wait : {0.0001, 0.0023, 0.011, -0.005}) {
        const double deadline = clock.now() + wait;
        clock.spinUntil(deadline);
        EXPECT_GE(clock.now(), deadline) << wait;
    }
}
