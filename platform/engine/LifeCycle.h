#pragma once

#include "platform/Service.h"

#include <memory>
#include <vector>

class Component;
class Node;

/// Owns the components and calls them, always in the order in which they were added.
class LifeCycle : public Service<LifeCycle> {
public:
    LifeCycle();
    ~LifeCycle() override;

    void add(const Node& host, std::shared_ptr<Component> component);
    /// Ends the wiring: from here on components wake as soon as they are active.
    void begin();
    /// Wakes, enables and disables whatever a change of an active state has left behind.
    void refresh();
    void destroy(Component& component);
    void destroyAll();

    void startNewcomers();
    void update();
    void pause(bool paused);
    void lowMemory();
    void backKey();
    /// Frees the components that were destroyed; none of their functions may be running.
    void sweep();

private:
    void refresh(Component& component);
    template <class Call>
    void forEach(bool Component::*condition, Call call);

    std::vector<std::shared_ptr<Component>> components;
    bool begun = false;
};
