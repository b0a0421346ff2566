/*
 * Drives components by comparing state with flags: refresh() works out whether a component should
 * be active and running, and calls awake, onEnable or onDisable for the difference. The frame
 * passes then choose components by those flags through forEach(). Callbacks run inside
 * Faults::contain, so a std::exception in one does not keep the next from its turn. A destroyed
 * component stays in the list until sweep(), which keeps indexes and references valid while a pass
 * is under way.
 */
#include "platform/engine/LifeCycle.h"

#include "platform/engine/Component.h"
#include "platform/engine/Faults.h"

LifeCycle::LifeCycle() = default;
LifeCycle::~LifeCycle() = default;

// By index, because a callback may add components.
template <class Call>
void LifeCycle::forEach(bool Component::*condition, Call call) {
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.*condition)
            Faults::contain([&] { call(component); });
}

void LifeCycle::add(const Node& host, std::shared_ptr<Component> component) {
    component->host = host;
    Component& added = *components.emplace_back(std::move(component));
    if (begun)
        refresh(added);
}

void LifeCycle::begin() {
    // One at a time, so that a component that shows or hides something while it wakes cannot make a later one jump
    // the queue. By index, since waking may add components.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < components.size(); ++i)
        refresh(*components[i]);
    begun = true;
    refresh();
}

void LifeCycle::refresh() {
    for (std::size_t i = 0; begun && i < components.size(); ++i)
        refresh(*components[i]);
}

void LifeCycle::refresh(Component& component) {
    // Each flag changes before its callback, which may come back here by activating or deactivating something.
    const bool active = !component.destroyed && component.host && component.host.activeInHierarchy();
    if (std::exchange(component.active, active) && !active)
        component.stopAllRoutines();
    if (active && !std::exchange(component.woken, true))
        Faults::contain([&] { component.awake(); });
    // Reads component.active again, not the local, since awake() may have deactivated its own
    // object and a nested refresh() has then already changed the flag.
    const bool running = component.active && component.isEnabled;
    if (std::exchange(component.running, running) != running)
        Faults::contain([&] { running ? component.onEnable() : component.onDisable(); });
}

void LifeCycle::destroy(Component& component) {
    if (std::exchange(component.destroyed, true))
        return;
    refresh(component);
    if (component.woken)
        Faults::contain([&] { component.onDestroy(); });
    // refresh() stops routines only when the active flag falls from true, so this reaches those
    // started while it was still false.
    component.stopAllRoutines();
    for (const auto& farewell : std::exchange(component.farewells, {}))
        Faults::contain(farewell);
}

void LifeCycle::destroyAll() {
    // With this off, the refresh() that walks all components does nothing, so one that hides
    // others in its farewell does not disable them out of turn.
    begun = false;
    for (std::size_t i = components.size(); i-- > 0;)
        destroy(*components[i]);
}

void LifeCycle::startNewcomers() {
    forEach(&Component::running, [](Component& component) {
        if (!std::exchange(component.started, true))
            component.start();
    });
}

void LifeCycle::update() {
    forEach(&Component::running, [](Component& component) {
        // A component that becomes running during this pass has not started yet; it waits for the
        // next startNewcomers().
        if (component.started)
            component.update();
    });
}

void LifeCycle::pause(bool paused) {
    forEach(&Component::active, [paused](Component& component) { component.onPause(paused); });
}

void LifeCycle::lowMemory() {
    forEach(&Component::active, [](Component& component) { component.onLowMemory(); });
}

void LifeCycle::backKey() {
    forEach(&Component::running, [](Component& component) { component.onBackKey(); });
}

void LifeCycle::sweep() {
    std::erase_if(components, [](const auto& component) { return component->destroyed; });
}
