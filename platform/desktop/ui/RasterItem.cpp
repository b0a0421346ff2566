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

/// The item's picture under the fade of its colour. While the item is wholly transparent, the picture is taken out of
/// the tree and kept: the software renderer would otherwise repaint, whenever anything in front of it changes, what lay
/// under the picture where it was last drawn, on every frame until it shows again.
class Fader : public QSGOpacityNode {
public:
    explicit Fader(QSGImageNode* picture) : picture(picture) { appendChildNode(picture); }
    Fader(const Fader&) = delete;
    Fader& operator=(const Fader&) = delete;
    ~Fader() override {
        if (!picture->parent())
            delete picture;
    }

    void show(bool shown) {
        if (shown == (picture->parent() != nullptr))
            return;
        if (shown)
            appendChildNode(picture);
        else
            removeChildNode(picture);
    }

    QSGImageNode* const picture;
};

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

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const qreal density = Canvas::current().pixelsPerUnit();
    const bool mirrored = Canvas::current().isMirrored();
    std::unique_ptr<Fader> fader(static_cast<Fader*>(old));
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
        if (!fader)
            fader = std::make_unique<Fader>(window()->createImageNode());
        QSGImageNode* picture = fader->picture;
        picture->setTexture(window()->createTextureFromImage(raster.image));
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        picture->setSourceRect(raster.image.rect());
        painted = QRectF(raster.origin, QSizeF(raster.image.size()) / density);
        paintedDensity = density;
        paintedMirrored = mirrored;
        stale = false;
    }
    // By the layout alone: whatever is scaled or moved on its way somewhere is sharp once it has come to rest.
    fader->picture->setRect({onPixelGrid(*this, painted.topLeft()), painted.size()});
    fader->setOpacity(tint.alphaF());
    shownTransparent = isTransparent();
    fader->show(!shownTransparent);
    return fader.release();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || (change == ItemOpacityHasChanged && isTransparent() != shownTransparent))
        update();
}

} // namespace desktop
