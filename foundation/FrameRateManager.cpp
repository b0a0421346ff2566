#include "foundation/FrameRateManager.h"

#include "platform/Application.h"
#include "platform/engine/Time.h"

namespace {

/// A sleep may overrun, so the last stretch of a frame is spun.
constexpr double spinSeconds = 0.01;

} // namespace

void FrameRateManager::awake() {
    Instance = this;
    SetFrameRate(TargetFrameRate);
    currentFrameTime = Clock::get().now();
    startRoutine(paceFrames());
}

// Catching up with a plan from before the pause would lift the cap for as long as the pause lasted.
void FrameRateManager::onPause(bool paused) {
    if (!paused)
        currentFrameTime = Clock::get().now();
}

void FrameRateManager::SetFrameRate(float rate) {
    TargetFrameRate = rate;
    Application::get().setTargetFrameRate(static_cast<int>(rate));
}

Routine FrameRateManager::paceFrames() {
    while (true) {
        co_await EndOfFrame();
        currentFrameTime += 1.0 / TargetFrameRate;

        Clock& clock = Clock::get();
        if (const double rest = currentFrameTime - clock.now() - spinSeconds; rest > 0)
            clock.sleep(static_cast<int>(rest * 1000));
        clock.spinUntil(currentFrameTime);
    }
}
