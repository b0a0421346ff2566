#include "platform/desktop/ui/RasterItem.h"

#include "platform/desktop/ui/Canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace desktop {
namespace {

QDeadlineTimer paintingTime(QDeadlineTimer::Forever);
std::vector<QPointer<RasterItem>> waiting;

/// Where the clips above `node` let it paint, in the window's pixels: the software renderer leaves a rectangular clip
/// out of the region that it hands a node that paints itself.
std::optional<QRectF> clipOf(const QSGNode& node) {
    std::vector<const QSGNode*> above;
    for (const QSGNode* parent = node.parent(); parent; parent = parent->parent())
        above.push_back(parent);
    QTransform onWindow;
    std::optional<QRectF> clip;
    for (auto parent = above.rbegin(); parent != above.rend(); ++parent)
        if ((*parent)->type() == QSGNode::TransformNodeType) {
            onWindow = static_cast<const QSGTransformNode*>(*parent)->matrix().toTransform() * onWindow;
        } else if ((*parent)->type() == QSGNode::ClipNodeType) {
            const QRectF rect = onWindow.mapRect(static_cast<const QSGClipNode*>(*parent)->clipRect());
            clip = clip ? *clip & rect : rect;
        }
    return clip;
}

/// A picture that paints itself with the painter of the software renderer, with its colour's alpha. Where it lies on
/// the window's pixels one to one, as a picture at rest does, it is copied onto them: that renderer would filter it as
/// if it were scaled, with the slow painting that hands larger pictures to other threads, and come to the same pixels.
/// While it is wholly transparent it has no place: the renderer would otherwise repaint, whenever anything in front of
/// it changes, what lay under the picture where it was last drawn, on every frame until it shows again.
class PaintedPicture : public QSGRenderNode {
public:
    explicit PaintedPicture(QQuickWindow& window) : window(window) {}

    void show(const QImage& shown, const QRectF& place, qreal shownAlpha) {
        if (shown.cacheKey() == image.cacheKey() && place == bounds && shownAlpha == alpha)
            return;
        image = shown;
        bounds = place;
        alpha = shownAlpha;
        markDirty(QSGNode::DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return alpha > 0 ? bounds : QRectF(); }

    void render(const RenderState* state) override {
        if (alpha <= 0)
            return;
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        painter->setOpacity(inheritedOpacity() * alpha);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QTransform onWindow = matrix()->toTransform();
        const QRectF target = onWindow.mapRect(bounds);
        const QPoint corner = target.topLeft().toPoint();
        constexpr qreal near = 1e-3;
        const bool onPixels = onWindow.type() <= QTransform::TxScale && onWindow.m11() > 0 && onWindow.m22() > 0 &&
                              std::abs(target.width() - image.width()) < near &&
                              std::abs(target.height() - image.height()) < near &&
                              std::abs(target.left() - corner.x()) < near && std::abs(target.top() - corner.y()) < near;
        // The region to paint, in the window's pixels.
        QRegion region = state->clipRegion() ? *state->clipRegion() : QRegion();
        const std::optional<QRectF> clipped = clipOf(*this);
        if (clipped)
            region = region.isEmpty() ? QRegion(clipped->toRect()) : region & clipped->toRect();
        const QRegion* clip = region.isEmpty() && !clipped ? nullptr : &region;
        if (!onPixels) {
            if (clip)
                painter->setClipRegion(*clip, Qt::ReplaceClip);
            painter->setTransform(onWindow);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(bounds, image);
            return;
        }
        painter->setTransform({});
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (!clip)
            return painter->drawImage(corner, image);
        // A copy is quick only within one rectangle.
        const QRect placed(corner, image.size());
        for (const QRect& part : *clip)
            if (part.intersects(placed)) {
                painter->setClipRect(part, Qt::ReplaceClip);
                painter->drawImage(corner, image);
            }
    }

    QImage image;

private:
    QQuickWindow& window;
    QRectF bounds;
    qreal alpha = 1;
};

/// The item's picture as a texture under the fade of its colour, for renderers other than the software one. While the
/// item is wholly transparent, the picture is taken out of the tree and kept, as above.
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
    /// Kept only under the software renderer, where it may become a painted picture again.
    QImage image;
};

bool copying = true;

} // namespace

void RasterItem::setCopiedOntoPixels(bool copied) {
    if (std::exchange(copying, copied) == copied)
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            forEachItem(*quick->contentItem(), [](QQuickItem& item) {
                if (qobject_cast<RasterItem*>(&item))
                    item.update();
            });
}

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
    std::unique_ptr<QSGNode> node(old);
    if (!isVisible())
        return nullptr;

    if (!node && paintingTime.hasExpired()) {
        waiting.emplace_back(this);
        return nullptr;
    }
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const bool copied = software && copying;
    const auto paintedOf = [](QSGNode* node) {
        return node && node->type() == QSGNode::RenderNodeType ? static_cast<PaintedPicture*>(node) : nullptr;
    };
    QImage image;
    if (PaintedPicture* picture = paintedOf(node.get()))
        image = picture->image;
    else if (node)
        image = static_cast<Fader*>(node.get())->image;

    const bool repainted = !node || stale || density != paintedDensity || mirrored != paintedMirrored;
    if (repainted) {
        const Raster raster = paint(QColor(tint.rgb()), density);
        if (raster.image.isNull())
            return nullptr;
        image = raster.image;
        painted = QRectF(raster.origin, QSizeF(raster.image.size()) / density);
        paintedDensity = density;
        paintedMirrored = mirrored;
        stale = false;
    }
    const bool remade = !node || (paintedOf(node.get()) != nullptr) != copied;
    if (remade)
        node.reset(copied ? static_cast<QSGNode*>(new PaintedPicture(*window()))
                          : new Fader(window()->createImageNode()));
    // By the layout alone: whatever is scaled or moved on its way somewhere is sharp once it has come to rest.
    const QRectF place(onPixelGrid(*this, painted.topLeft()), painted.size());
    shownTransparent = isTransparent();
    if (PaintedPicture* picture = paintedOf(node.get())) {
        picture->show(image, place, shownTransparent ? 0 : tint.alphaF());
        return node.release();
    }
    auto& fader = static_cast<Fader&>(*node);
    if (repainted || remade) {
        fader.picture->setTexture(window()->createTextureFromImage(image));
        fader.picture->setOwnsTexture(true);
        fader.picture->setFiltering(QSGTexture::Linear);
        fader.picture->setSourceRect(image.rect());
        if (software)
            fader.image = image;
    }
    fader.picture->setRect(place);
    fader.setOpacity(tint.alphaF());
    fader.show(!shownTransparent);
    return node.release();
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
