#include "platform/desktop/ui/RasterItem.h"

#include "platform/desktop/ui/Canvas.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace desktop {
namespace {

QDeadlineTimer paintingTime(QDeadlineTimer::Forever);
std::vector<QPointer<RasterItem>> waiting;

} // namespace

void RasterItem::paintUntil(QDeadlineTimer deadline) {
    paintingTime = deadline;
    for (const QPointer<RasterItem>& item : std::exchange(waiting, {}))
        if (item)
            item->update();
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::repaint);
}

void RasterItem::setColor(const QColor& color) {
    if (color == tint)
        return;
    stale |= color.rgb() != tint.rgb();
    tint = color;
    update();
    Q_EMIT colorChanged();
}

void RasterItem::repaint() {
    stale = true;
    update();
}

QImage RasterItem::blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// By the layout alone: whatever is scaled or moved on its way somewhere is sharp once it has come to rest.
QPointF RasterItem::onPixelGrid(QPointF point, qreal pixelsPerUnit) const {
    QPointF onCanvas = point;
    for (const QQuickItem* item = this; item && item != &Canvas::current(); item = item->parentItem())
        onCanvas += item->position();
    return point - onCanvas + QPointF((onCanvas * pixelsPerUnit).toPoint()) / pixelsPerUnit;
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const qreal density = Canvas::current().pixelsPerUnit();
    const bool mirrored = Canvas::current().isMirrored();
    std::unique_ptr<QSGOpacityNode> fader(static_cast<QSGOpacityNode*>(old));
    if (!isVisible())
        return nullptr;

    if (!fader && paintingTime.hasExpired()) {
        waiting.emplace_back(this);
        return nullptr;
    }
    if (!fader || stale || density != paintedDensity || mirrored != paintedMirrored) {
        const Raster raster = paint(QColor(tint.rgb()), density);
        if (raster.image.isNull())
            return nullptr;
        if (!fader) {
            fader = std::make_unique<QSGOpacityNode>();
            fader->appendChildNode(window()->createImageNode());
        }
        auto* picture = static_cast<QSGImageNode*>(fader->firstChild());
        picture->setTexture(window()->createTextureFromImage(raster.image));
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        picture->setSourceRect(raster.image.rect());
        painted = QRectF(raster.origin, QSizeF(raster.image.size()) / density);
        paintedDensity = density;
        paintedMirrored = mirrored;
        stale = false;
    }
    static_cast<QSGImageNode*>(fader->firstChild())->setRect({onPixelGrid(painted.topLeft(), density), painted.size()});
    fader->setOpacity(tint.alphaF());
    return fader.release();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

} // namespace desktop
