#pragma once

#include "platform/engine/Time.h"

#include <chrono>
#include <thread>

namespace desktop {

class SystemClock : public Clock {
public:
    double now() const override { return std::chrono::duration<double>(Steady::now() - start).count(); }
    void sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    void spinUntil(double time) override {
        while (now() < time) {
        }
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point start = Steady::now();
};

} // namespace desktop
