/*
 * Lets the game handle Qt Quick items through light, copyable handles. Each handle shares a scene
 * object that can outlive its item, and nearly every method reaches the item through object, which
 * throws if the handle was never set or the item is gone. Position, scale and rotation are kept in
 * a displacement and applied from there. Heights count upwards here but downwards in Qt, so
 * vertical values are flipped on the way. Changes that can switch items on or off end by
 * refreshing the life cycle.
 */
#include "platform/Node.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/QuickScene.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/engine/LifeCycle.h"

#include <QQmlProperty>

using desktop::Canvas;
using desktop::QuickScene;

namespace {

QQuickItem& itemOf(const Node& node) {
    return *node.object().item;
}

template <class Value>
void displace(const Node& node, Value desktop::Displacement::*field, Value value) {
    desktop::Displacement& displacement = node.object().displacement();
    // An unchanged value costs no update, so callers may set the same one on every frame.
    if (std::exchange(displacement.*field, value) != value)
        displacement.update();
}

void writeLook(const Node& node, const char* property, const QVariant& value) {
    // The lookup comes first because setProperty would add an unknown name to the item as a
    // dynamic property, which would stay there after the throw.
    if (itemOf(node).metaObject()->indexOfProperty(property) < 0 || !itemOf(node).setProperty(property, value))
        throw std::runtime_error("\"" + node.name() + "\" has no such look: " + property);
}

} // namespace

Node::Node(std::shared_ptr<desktop::SceneObject> object) : target(std::move(object)) {}

Node::operator bool() const {
    return target && target->item;
}

desktop::SceneObject& Node::object() const {
    if (!target)
        throw std::logic_error("A scene handle is used that was never set");
    if (!target->item)
        throw std::logic_error("\"" + target->name + "\" is used after it was destroyed");
    return *target;
}

const std::string& Node::name() const {
    // The name outlives the item, so it can still be read after destruction; only a handle that
    // was never set throws.
    return target ? target->name : object().name;
}

void Node::setActive(bool active) const {
    // Under a hidden parent the item stays invisible either way. Comparing the effective state
    // before and after skips the refresh then.
    const bool before = activeInHierarchy();
    object().activeSelf = active;
    itemOf(*this).setVisible(active);
    if (activeInHierarchy() != before)
        LifeCycle::get().refresh();
}

bool Node::activeSelf() const {
    // Qt reports an item under a hidden parent as invisible whatever its own setting, so only then
    // does the recorded flag answer.
    return itemOf(*this).parentItem()->isVisible() ? activeInHierarchy() : object().activeSelf;
}

bool Node::activeInHierarchy() const {
    return itemOf(*this).isVisible();
}

void Node::setTakesInput(bool takesInput) const {
    object().takesInput = takesInput;
}

Vec2 Node::position() const {
    return object().displacement().position;
}

void Node::setPosition(Vec2 position) const {
    displace(*this, &desktop::Displacement::position, position);
}

Vec2 Node::worldPosition() const {
    // Pending layout has to be settled first, or the centre would be read from old geometry.
    desktop::layOut(Canvas::current());
    const QPointF point = itemOf(*this).mapToItem(&Canvas::current(), itemOf(*this).boundingRect().center());
    // On a canvas 1000 units high, a point 300 below the top is at height 700.
    return {static_cast<float>(point.x()), static_cast<float>(Canvas::units.height() - point.y())};
}

void Node::setWorldPosition(Vec2 world) const {
    const QQuickItem& item = itemOf(*this);
    // The distance from the present centre to the wanted one, in the parent's coordinates, is
    // added to the displacement. If the centre is at (100, 200) and the target at (130, 180), the
    // move is (30, -20) and the position grows by (30, 20).
    const QPointF move =
        item.parentItem()->mapFromItem(&Canvas::current(), QPointF(world.x, Canvas::units.height() - qreal{world.y})) -
        item.mapToItem(item.parentItem(), item.boundingRect().center());
    setPosition(position() + Vec2{static_cast<float>(move.x()), static_cast<float>(-move.y())});
}

Vec2 Node::size() const {
    return {static_cast<float>(itemOf(*this).width()), static_cast<float>(itemOf(*this).height())};
}

void Node::setSize(Vec2 size) const {
    // Layouts go by the implicit size, everything else by the plain one.
    itemOf(*this).setImplicitWidth(size.x);
    itemOf(*this).setImplicitHeight(size.y);
    // This also makes the width explicit, so a label wraps to it from now on.
    itemOf(*this).setSize({size.x, size.y});
}

void Node::setOffsets(Vec2 lowerLeft, Vec2 upperRight) const {
    // Margins count inwards from each edge, so the upper right offsets change sign: (-20, -30)
    // gives a right margin of 20 and a top margin of 30. The grouped names need QQmlProperty, as
    // setProperty does not resolve them.
    QQmlProperty::write(&itemOf(*this), "anchors.leftMargin", lowerLeft.x);
    QQmlProperty::write(&itemOf(*this), "anchors.bottomMargin", lowerLeft.y);
    QQmlProperty::write(&itemOf(*this), "anchors.rightMargin", -upperRight.x);
    QQmlProperty::write(&itemOf(*this), "anchors.topMargin", -upperRight.y);
}

Vec2 Node::scale() const {
    return object().displacement().scale;
}

void Node::setScale(Vec2 scale) const {
    displace(*this, &desktop::Displacement::scale, scale);
}

float Node::rotation() const {
    return object().displacement().rotation;
}

void Node::setRotation(float degrees) const {
    displace(*this, &desktop::Displacement::rotation, degrees);
}

float Node::groupAlpha() const {
    return static_cast<float>(itemOf(*this).opacity());
}

void Node::setGroupAlpha(float alpha) const {
    itemOf(*this).setOpacity(alpha);
}

Node Node::named(std::string_view relativeName) const {
    return QuickScene::current().node(object().name + "." + std::string(relativeName));
}

Node Node::parent() const {
    QQuickItem* around = itemOf(*this).parentItem();
    // An item directly on the canvas has no parent as far as the game is concerned, and gets an
    // empty handle.
    return around == &Canvas::current() ? Node() : QuickScene::current().nodeOf(*around);
}

void Node::setParent(const Node& parent) const {
    // The first call passes on ownership, so the item is deleted along with its new parent; the
    // second moves it on the screen. The new parent may be hidden where the old one was not, hence
    // the refresh.
    itemOf(*this).setParent(&itemOf(parent));
    itemOf(*this).setParentItem(&itemOf(parent));
    LifeCycle::get().refresh();
}

std::vector<Node> Node::children() const {
    std::vector<Node> found;
    for (QQuickItem* child : itemOf(*this).childItems())
        if (!child->objectName().isEmpty())
            found.push_back(QuickScene::current().nodeOf(*child));
    return found;
}

void Node::setAsFirstSibling() const {
    // The list holds at least this item, so it is never empty. An item cannot be stacked before
    // itself, hence the comparison.
    if (const QQuickItem* first = itemOf(*this).parentItem()->childItems().first(); first != &itemOf(*this))
        itemOf(*this).stackBefore(first);
}

void Node::setAsLastSibling() const {
    if (const QQuickItem* last = itemOf(*this).parentItem()->childItems().last(); last != &itemOf(*this))
        itemOf(*this).stackAfter(last);
}

int Node::sortingOrder() const {
    const QVariant declared = itemOf(*this).property("sortingOrder");
    // An item that declares its own sortingOrder goes by that, any other by its z. The setter
    // makes the same choice, so both speak of the same value.
    return declared.isValid() ? declared.toInt() : static_cast<int>(itemOf(*this).z());
}

void Node::setSortingOrder(int order) const {
    setLook(itemOf(*this).property("sortingOrder").isValid() ? "sortingOrder" : "z", order);
}

void Node::rebuildLayout() const {
    desktop::layOut(itemOf(*this));
}

void Node::setLook(const char* property, bool value) const {
    writeLook(*this, property, value);
}

void Node::setLook(const char* property, int value) const {
    writeLook(*this, property, value);
}

void Node::setLook(const char* property, float value) const {
    writeLook(*this, property, value);
}

void Node::setLook(const char* property, const std::string& value) const {
    writeLook(*this, property, QString::fromStdString(value));
}

void Node::destroy() const {
    // A copy, in case this very handle belongs to something that the destruction clears.
    if (const Node self = *this)
        QuickScene::current().destroy(itemOf(self));
}

Component& Node::attach(std::shared_ptr<Component> component) const {
    // The list keeps a bare pointer, and the owning one moves on to the life cycle. The reference
    // is to the component itself, not to its place in the list, so it holds even if the list
    // grows. The component must not be null.
    Component& attached = *object().components.emplace_back(component.get());
    LifeCycle::get().add(*this, std::move(component));
    return attached;
}

const std::vector<Component*>& Node::components() const {
    // This is the live list, so attaching to the same node while going through it can invalidate
    // the iterators.
    return object().components;
}
