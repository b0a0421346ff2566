#include "platform/engine/Component.h"

#include "platform/PlatformLog.h"
#include "platform/engine/LifeCycle.h"

void Component::setEnabled(bool enabled) {
    if (std::exchange(isEnabled, enabled) != enabled)
        LifeCycle::get().refresh();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (destroyed || !host.activeInHierarchy()) {
        PlatformLog::warning("A routine was not started, because \"" + host.name() + "\" is inactive");
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    // Known before it runs, so that it can be stopped in its very first stretch.
    return Routines::start(std::move(routine), routines);
}

void Component::stopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines, {}))
        handle.stop();
}
