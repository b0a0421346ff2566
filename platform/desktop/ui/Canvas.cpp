/*
 * Fits the scene's fixed units into the window and works out where things lie in it. Each new fit
 * sets scale, corner and density together, then has the raster items repainted; rounding to whole
 * pixels uses that same density. Tickers listen to the canvas's time, so a canvas has to exist
 * before the first of them is made.
 */
#include "platform/desktop/ui/Canvas.h"

#include "platform/Scene.h"
#include "platform/desktop/ui/RasterItem.h"
#include "platform/desktop/ui/Reach.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/engine/Faults.h"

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

QPointF onPixelGrid(const QQuickItem& item, QPointF point) {
    const qreal pixelsPerUnit = Canvas::current().pixelsPerUnit();
    QPointF onCanvas = point;
    for (const QQuickItem* above = &item; above && above != &Canvas::current(); above = above->parentItem())
        onCanvas += above->position();
    // At 0.5 pixels per unit, a point at 101 on the canvas falls on pixel 50.5, which rounds to 51
    // or 102 units, so the result is `point` plus 1.
    return point - onCanvas + QPointF((onCanvas * pixelsPerUnit).toPoint()) / pixelsPerUnit;
}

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
    // A window without area keeps the former fit. A new pixel ratio alone still passes, as it
    // changes the density.
    if (factor <= 0 || (factor == scale() && corner == position() && density == factor * devicePixelRatio))
        return;
    density = factor * devicePixelRatio;
    setScale(factor);
    setPosition(corner);
    // Last, because listeners read the overscan from the scale and position just set.
    Q_EMIT fitChanged();
}

Ticker::Ticker(QObject* parent) : QObject(parent) {
    connect(&Canvas::current(), &Canvas::timeChanged, this, &Ticker::follow);
    follow();
}

void Ticker::setRate(qreal rate) {
    steps = rate;
    follow();
}

void Ticker::setRunning(bool running) {
    this->running = running;
    follow();
}

void Ticker::follow() {
    // At a rate of 4, 1.9 seconds give floor(7.6) / 4 = 1.75. A rate of 0 never reaches the
    // division.
    const qreal now = running && steps > 0 ? std::floor(Canvas::current().seconds() * steps) / steps : 0;
    if (std::exchange(shown, now) != now)
        Q_EMIT timeChanged();
}

QRectF Canvas::bringIntoView(const QStringList& names, qreal margin) {
    layOut(*this);
    QRectF around;
    Faults::contain([&] {
        for (const QString& name : names) {
            const QQuickItem& item = *Scene::get().node(name.toStdString()).object().item;
            Reach::reveal(item);
            // By the layout alone: where it comes to rest, however it is moving now.
            QRectF place = item.boundingRect();
            // Ends only at the canvas, so the item has to lie below it.
            for (const QQuickItem* inner = &item; inner != this; inner = inner->parentItem())
                place.translate(inner->position());
            around |= place;
        }
    });
    return around.adjusted(-margin, -margin, margin, margin);
}

void layOut(QQuickItem& item) {
    polishTree(item);
    // Asking a parent again after its children may give them new sizes, which a second pass takes
    // in.
    polishTree(item);
}

} // namespace desktop
