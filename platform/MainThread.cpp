/*
 * Holds callbacks in one locked queue, which `post` fills and `deliver` or `discard` empties in a
 * single swap.
 */
#include "platform/MainThread.h"

#include "platform/engine/Faults.h"

#include <mutex>
#include <utility>
#include <vector>

namespace MainThread {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> queue;

// The lock is released before any callback runs or is destroyed, so a callback may itself call
// `post`; what it adds waits for the next `deliver`.
std::vector<std::function<void()>> takeQueue() {
    const std::scoped_lock lock(mutex);
    return std::exchange(queue, {});
}

} // namespace

void post(std::function<void()> callback) {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(callback));
}

void deliver() {
    for (const auto& callback : takeQueue())
        Faults::contain(callback);
}

void discard() {
    takeQueue();
}

} // namespace MainThread
