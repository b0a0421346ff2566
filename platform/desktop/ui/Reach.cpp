/*
 * Tells by geometry whether a tap can get to an item. One walk goes up the parents for the
 * scroller that hides an item, another goes down from the canvas for whatever lies foremost at a
 * point. isReachable joins the two, and the lists of controls are built on it. Positions are read
 * as they stand, and of these functions only reachableControls lays the canvas out first, so other
 * callers need a layout that is up to date. The last functions move scrollers, always within their
 * ends.
 */
#include "platform/desktop/ui/Reach.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ControlItem.h"
#include "platform/desktop/ui/QuickScene.h"

#include <QQuickWindow>

namespace desktop::Reach {
namespace {

bool holds(const QQuickItem& item, QPointF inWindow) {
    return item.contains(item.mapFromScene(inWindow));
}

QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

/// The foremost item under the point that `counts`.
template <class Predicate>
const QQuickItem* foremost(const QQuickItem& item, QPointF inWindow, const Predicate& counts) {
    // A clipping item rules out everything in it when the point is outside. Without clipping the
    // children are still searched, since they may stick out of their parent.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !holds(item, inWindow)))
        return nullptr;
    const QList<QQuickItem*> children = item.childItems();
    const QQuickItem* found = nullptr;
    qreal height = 0;
    // Of two children at the same height the later one is in front.
    // NOLINTNEXTLINE(modernize-loop-convert): backwards
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Of children at heights 0, 1 and 1 the last is tried first; if something in it counts,
        // the other two are skipped. A child in which nothing counts sets no height and so hides
        // nothing.
        if (found && (*child)->z() <= height)
            continue;
        if (const QQuickItem* inside = foremost(**child, inWindow, counts)) {
            found = inside;
            height = (*child)->z();
        }
    }
    if (found)
        return found;
    return counts(item) && holds(item, inWindow) ? &item : nullptr;
}

// A control that has faded out lets the tap through to what is behind it; a blocker stops it at
// any opacity.
bool stopsTaps(const QQuickItem& item) {
    return qobject_cast<const BlockerItem*>(&item) || (qobject_cast<const ControlItem*>(&item) && isShown(item));
}

/// The outermost scroller that hides the item's centre; null when none does, or when something else cuts it off.
const QQuickItem* scrollerHiding(const QQuickItem& item) {
    const QQuickItem* hiding = nullptr;
    for (const QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        // Once a scroller is found, the walk goes on with that scroller's centre. A row scrolled
        // out of a list that is itself scrolled out of a page gives the page.
        if (!around->clip() || holds(*around, centreOf(hiding ? *hiding : item)))
            continue;
        if (!isScroller(*around))
            return nullptr;
        hiding = around;
    }
    return hiding;
}

bool isInWindow(const QQuickItem& item, QPointF point) {
    return QRectF({}, item.window()->size()).contains(point);
}

} // namespace

qreal shownOpacity(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* around = &item; around; around = around->parentItem())
        opacity *= around->opacity();
    return opacity;
}

bool isShown(const QQuickItem& item) {
    // A square of 100 units is measured instead of the item, so an item without a size can still
    // be shown. Displacement turns a scale of 0 into 0.001, which leaves 0.1 here and counts as
    // hidden.
    const QRectF extent = item.mapRectToScene({0, 0, 100, 100});
    return item.isVisible() && shownOpacity(item) > 0.02 && extent.width() > 0.5 && extent.height() > 0.5;
}

bool isUsable(const ControlItem& control) {
    return control.interactable && control.isEnabled() && isShown(control) && QuickScene::current().takesInput(control);
}

bool isBlocked(const QQuickItem& item) {
    const QQuickItem* scroller = scrollerHiding(item);
    const QQuickItem& seen = scroller ? *scroller : item;
    // Other controls do not count as cover. The item itself does, so a blocker behind it is never
    // the answer.
    const QQuickItem* found = foremost(Canvas::current(), centreOf(seen), [&](const QQuickItem& candidate) {
        return &candidate == &seen || qobject_cast<const BlockerItem*>(&candidate);
    });
    return found && found != &seen;
}

std::optional<QPointF> tapPoint(const ControlItem& control) {
    // The middle may belong to a smaller control on this one.
    for (const QPointF share : {QPointF(0.5, 0.5), QPointF(0.15, 0.15), QPointF(0.85, 0.85)}) {
        // A control of 200 by 100 is tried at (100, 50), (30, 15) and (170, 85).
        const QPointF point = control.mapToScene({control.width() * share.x(), control.height() * share.y()});
        if (isInWindow(control, point) && foremost(Canvas::current(), point, stopsTaps) == &control)
            return point;
    }
    return std::nullopt;
}

bool isReachable(const ControlItem& control) {
    if (!isUsable(control))
        return false;
    // A control that is scrolled away has no tap point yet, so its scroller is tested in its
    // place.
    if (const QQuickItem* scroller = scrollerHiding(control))
        return isInWindow(control, centreOf(*scroller)) && !isBlocked(*scroller);
    return tapPoint(control).has_value();
}

std::vector<ControlItem*> reachableControls() {
    layOut(Canvas::current());
    std::vector<ControlItem*> found;
    forEachVisibleItem(Canvas::current(), [&](QQuickItem& item) {
        if (auto* control = qobject_cast<ControlItem*>(&item); control && isReachable(*control))
            found.push_back(control);
    });
    return found;
}

std::vector<ControlItem*> tabOrder() {
    std::vector<ControlItem*> order = reachableControls();
    std::erase_if(order, [](const ControlItem* control) { return !control->tabStop; });
    // The loop runs over a copy because the list changes under it. With A, B, C and A set to
    // follow C, the result is B, C, A. A leader that is not in the list moves nothing.
    for (ControlItem* control : std::vector(order)) {
        const auto* leader = qobject_cast<const ControlItem*>(control->tabAfterItem());
        if (!leader || leader == control || std::ranges::find(order, leader) == order.end())
            continue;
        order.erase(std::ranges::find(order, control));
        order.insert(std::ranges::find(order, leader) + 1, control);
    }
    return order;
}

bool isScroller(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

void scroll(QQuickItem& scroller, QPointF distance) {
    const auto move = [&](const char* offset, const char* length, qreal visible, qreal by) {
        // With contents of 900 in a view of 300, an offset of 500 moved by 200 stops at 600.
        // Contents shorter than the view stay at 0.
        const qreal furthest = std::max(0.0, scroller.property(length).toReal() - visible);
        scroller.setProperty(offset, std::clamp(scroller.property(offset).toReal() + by, 0.0, furthest));
    };
    // A flick still under way would go on changing the offset set below.
    QMetaObject::invokeMethod(&scroller, "cancelFlick");
    move("contentX", "contentWidth", scroller.width(), distance.x());
    move("contentY", "contentHeight", scroller.height(), distance.y());
}

void reveal(const QQuickItem& item) {
    // In a view of 300, an item from 350 to 400 gives 100, one from -20 gives -20, and one wholly
    // in view gives 0. An item longer than the view is lined up by its start.
    const auto overhang = [](qreal start, qreal end, qreal visible) {
        return start < 0 ? start : std::min(start, std::max(0.0, end - visible));
    };
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        if (!isScroller(*around))
            continue;
        // Mapped anew for each scroller, from the inside out, because scrolling an inner one moves
        // the item within the outer.
        const QRectF place = item.mapRectToItem(around, item.boundingRect());
        scroll(*around, {overhang(place.left(), place.right(), around->width()),
                         overhang(place.top(), place.bottom(), around->height())});
    }
}

} // namespace desktop::Reach
