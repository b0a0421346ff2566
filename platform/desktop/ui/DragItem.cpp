/*
 * Reports a drag as Press, Begin, Moves and End, with steps in the item's own units and y upwards.
 * A press that never becomes a drag gets no End.
 */
#include "platform/desktop/ui/DragItem.h"

#include "platform/desktop/ui/SceneObject.h"
#include "platform/engine/Faults.h"

#include <QGuiApplication>
#include <QStyleHints>

DragArea::DragArea(const Node& node) : Node(node) {
    // Checked here because onDrag() casts without looking.
    if (!qobject_cast<desktop::DragItem*>(object().item))
        throw std::runtime_error("\"" + name() + "\" is not a drag surface");
}

void DragArea::onDrag(std::function<void(Phase, Vec2)> listener) const {
    QObject::connect(static_cast<desktop::DragItem*>(object().item.data()), &desktop::DragItem::dragged,
                     [listener](Phase phase, Vec2 delta) { Faults::contain([&] { listener(phase, delta); }); });
}

namespace desktop {

DragItem::DragItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DragItem::mousePressEvent(QMouseEvent* event) {
    setKeepMouseGrab(true);
    last = event->scenePosition();
    Q_EMIT dragged(DragArea::Phase::Press, {});
}

void DragItem::mouseMoveEvent(QMouseEvent* event) {
    const QPointF now = event->scenePosition();
    // `last` stays at the press until then, so small moves add up.
    if (!dragging && (now - last).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    // Both points are mapped with the item where it is now, so its own movement cancels out.
    const QPointF way = mapFromScene(now) - mapFromScene(std::exchange(last, now));
    const Vec2 delta{static_cast<float>(way.x()), static_cast<float>(-way.y())};
    if (!std::exchange(dragging, true))
        Q_EMIT dragged(DragArea::Phase::Begin, delta);
    Q_EMIT dragged(DragArea::Phase::Move, delta);
}

void DragItem::mouseUngrabEvent() {
    // Release and the loss of the grab both lead here; the exchange lets End out once.
    if (std::exchange(dragging, false))
        Q_EMIT dragged(DragArea::Phase::End, {});
}

} // namespace desktop
