#pragma once

#include "platform/Service.h"

#include <cstdint>

/// Real time: it runs on while the game is paused. Under a test's clock it moves only between frames, and the two
/// waits return at once.
class Clock : public Service<Clock> {
public:
    /// Seconds since the program started.
    virtual double now() const = 0;
    virtual void sleep(int milliseconds) = 0;
    /// Reads the clock again and again until it shows `time`.
    virtual void spinUntil(double time) = 0;
};

/// Game time: it moves once a frame, and stands still while the game is paused.
namespace Time {

/// Seconds of game time at the start of this frame.
double now();
/// The length of the last frame in seconds, a third of a second at most.
float delta();
std::uint64_t frame();

/// The frame loop's own.
void beginFrame(double elapsed);
void reset();

} // namespace Time
