#include "platform/engine/Time.h"

#include <algorithm>

namespace {

// After a stall the game goes on from where it was instead of jumping.
constexpr double longestFrame = 1.0 / 3;

double gameTime = 0;
double lastFrame = 0;
std::uint64_t frameCount = 0;

} // namespace

double Time::now() {
    return gameTime;
}

float Time::delta() {
    return static_cast<float>(lastFrame);
}

std::uint64_t Time::frame() {
    return frameCount;
}

void Time::beginFrame(double elapsed) {
    lastFrame = std::clamp(elapsed, 0.0, longestFrame);
    gameTime += lastFrame;
    ++frameCount;
}

void Time::reset() {
    gameTime = lastFrame = 0;
    frameCount = 0;
}
