/*
 * Defers a callback through the main thread's queue.
 */
#include "platform/TaskResult.h"

#include "platform/MainThread.h"

void TaskResult::postTo(Callback done) const {
    // The lambda owns copies, so this result may be gone by then.
    if (done)
        MainThread::post([done = std::move(done), result = *this] { done(result); });
}
