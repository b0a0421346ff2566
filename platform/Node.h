#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Component;
namespace desktop {
class SceneObject;
}

/// A handle to an object of the scene. It is copied like a pointer, and is false when unset or when its object has
/// been destroyed; any other use of such a handle throws.
class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<desktop::SceneObject> object);

    explicit operator bool() const;
    friend bool operator==(const Node& a, const Node& b) { return a.target == b.target; }

    /// The full name, such as "game.answer.0".
    const std::string& name() const;

    /// Shows or hides the object. Components below it wake, are enabled or are disabled before this returns.
    void setActive(bool active) const;
    bool activeSelf() const;
    bool activeInHierarchy() const;

    /// While false, the controls in this object ignore the player, but look the same and still cover what is behind.
    void setTakesInput(bool takesInput) const;

    /// How far the object is moved from where the layout puts it; (0, 0) at rest.
    Vec2 position() const;
    void setPosition(Vec2 position) const;
    /// The object's centre on the canvas, from the lower left corner.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position) const;
    Vec2 size() const;
    /// For an object whose size is its own, not one that its anchors stretch.
    void setSize(Vec2 size) const;
    /// For an object that fills its parent: how far its two corners lie from the parent's.
    void setOffsets(Vec2 lowerLeft, Vec2 upperRight) const;
    Vec2 scale() const;
    void setScale(Vec2 scale) const;
    void setScale(float scale) const { setScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float rotation() const;
    void setRotation(float degrees) const;
    /// The alpha of the object together with all its children.
    float groupAlpha() const;
    void setGroupAlpha(float alpha) const;

    /// The object named after this one: "label" of "menu.play" is "menu.play.label". Throws when there is none.
    template <class Handle = Node>
    Handle child(std::string_view relativeName) const {
        return Handle(named(relativeName));
    }
    /// False at the top of the scene.
    Node parent() const;
    /// Keeps position, scale and rotation. Not for an object that is anchored to its siblings.
    void setParent(const Node& parent) const;
    /// The direct children that have a name, in sibling order.
    std::vector<Node> children() const;
    void setAsFirstSibling() const;
    void setAsLastSibling() const;
    /// The QML property `sortingOrder` of an object that has one; otherwise the order of drawing among siblings.
    int sortingOrder() const;
    void setSortingOrder(int order) const;

    /// Lays the object's contents out now instead of at the end of the frame.
    void rebuildLayout() const;

    /// Sets a property that the object's QML declares to switch between looks. Throws when it has no such property.
    void setLook(const char* property, bool value) const;
    void setLook(const char* property, int value) const;
    void setLook(const char* property, float value) const;
    void setLook(const char* property, const std::string& value) const;
    void setLook(const char* property, const char* value) const { setLook(property, std::string(value)); }

    /// Destroys the object, its children and their components. Their memory lives until the end of the frame.
    void destroy() const;

    /// Puts a component on this object, built from `view`. In a running scene it wakes at once when it is active.
    template <class T>
    T& add(typename T::View view) const {
        return static_cast<T&>(attach(std::make_shared<T>(std::move(view))));
    }
    template <class T>
    T& add() const {
        return static_cast<T&>(attach(std::make_shared<T>()));
    }
    /// This object's first component of that type, or null.
    template <class T>
    T* component() const {
        for (Component* candidate : components())
            if (auto* found = dynamic_cast<T*>(candidate))
                return found;
        return nullptr;
    }

    /// For the platform's own use.
    desktop::SceneObject& object() const;

private:
    Node named(std::string_view relativeName) const;
    Component& attach(std::shared_ptr<Component> component) const;
    const std::vector<Component*>& components() const;

    std::shared_ptr<desktop::SceneObject> target;
};
