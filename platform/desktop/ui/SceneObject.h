#pragma once

#include "platform/Geometry.h"

#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <string>
#include <vector>

class Component;

namespace desktop {

/// The game's moves, scales and turns, applied on top of the layout so that the two never fight.
class Displacement : public QQuickTransform {
public:
    explicit Displacement(QQuickItem& item);

    void applyTo(QMatrix4x4* matrix) const override;
    using QQuickTransform::update;

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

private:
    const QQuickItem& item;
};

/// What the engine keeps about an item of the scene; a Node points to one.
class SceneObject {
public:
    /// Made when the game first asks for it: most items never move.
    Displacement& displacement();

    /// Null once the object has been destroyed.
    QPointer<QQuickItem> item;
    std::string name;
    /// Qt tells only whether an item is visible with all its ancestors.
    bool activeSelf = true;
    bool takesInput = true;
    std::vector<Component*> components;
    /// A colour as the game last gave it, with the channels above 1 that Qt would cut.
    std::optional<Color> exactColor;

private:
    Displacement* moved = nullptr;
};

} // namespace desktop
