#include "platform/desktop/ui/Canvas.h"

#include "platform/desktop/ui/RasterItem.h"

#include <cmath>

namespace desktop {
namespace {

// Widths are handed down and heights come back up, so a parent is asked both before and after its children.
void polishTree(QQuickItem& item) {
    if (!item.isVisible())
        return;
    item.ensurePolished();
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        polishTree(*child);
    if (!children.isEmpty())
        item.ensurePolished();
}

} // namespace

Canvas::Canvas(QQuickItem* parent) : QQuickItem(parent) {
    instance = this;
    setSize(units);
    setTransformOrigin(TopLeft);
    const auto repaint = [this] {
        forEachItem(*this, [](QQuickItem& item) {
            if (qobject_cast<RasterItem*>(&item))
                item.update();
        });
    };
    connect(this, &Canvas::fitChanged, repaint);
    connect(this, &Canvas::mirroredChanged, repaint);
}

void Canvas::fitInto(QSize window, qreal devicePixelRatio) {
    const qreal factor = std::min(window.width() / width(), window.height() / height());
    const QPointF corner(std::floor((window.width() - width() * factor) / 2),
                         std::floor((window.height() - height() * factor) / 2));
    if (factor <= 0 || (factor == scale() && corner == position() && density == factor * devicePixelRatio))
        return;
    density = factor * devicePixelRatio;
    setScale(factor);
    setPosition(corner);
    Q_EMIT fitChanged();
}

void layOut(QQuickItem& item) {
    polishTree(item);
    polishTree(item);
}

} // namespace desktop
