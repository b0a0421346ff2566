#pragma once

#include <functional>

/// How a service answers the game: never from inside the call, always at the start of a later frame.
namespace MainThread {

/// Queues `callback` for the start of the next frame. Safe to call from any thread.
void post(std::function<void()> callback);

/// Runs what was queued before this call, in order. The frame loop does this; so may a test without one.
void deliver();

/// Forgets what is queued, when the game that asked for it is gone.
void discard();

} // namespace MainThread
