#include "platform/desktop/ui/RasterItem.h"

#include "platform/desktop/ui/Canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QVarLengthArray>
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
    // Each clip met on the way to the root, with the transforms above it met so far. Most pictures have none.
    struct Met {
        QRectF rect;
        QTransform onWindow;
    };
    QVarLengthArray<Met, 4> clips;
    for (const QSGNode* parent = node.parent(); parent; parent = parent->parent())
        if (parent->type() == QSGNode::ClipNodeType) {
            clips.append({static_cast<const QSGClipNode*>(parent)->clipRect(), {}});
        } else if (parent->type() == QSGNode::TransformNodeType && !clips.isEmpty()) {
            const QTransform step = static_cast<const QSGTransformNode*>(parent)->matrix().toTransform();
            for (Met& clip : clips)
                clip.onWindow *= step;
        }
    std::optional<QRectF> clip;
    for (const Met& met : clips) {
        const QRectF rect = met.onWindow.mapRect(met.rect);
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
        const qreal opacity = inheritedOpacity() * alpha;
        painter->setOpacity(opacity);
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
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(bounds, image);
            return;
        }
        // The renderer hands each node a painter of its own state, in the window's pixels and unclipped.
        if (!painter->transform().isIdentity())
            painter->setTransform({});
        const QImage& copied = fadedBy(opacity);
        if (&copied != &image)
            painter->setOpacity(1);
        if (!clip)
            return painter->drawImage(corner, copied);
        // A copy is quick only within one rectangle.
        const QRect placed(corner, copied.size());
        for (const QRect& part : *clip)
            if (part.contains(placed)) {
                return painter->drawImage(corner, copied);
            } else if (part.intersects(placed)) {
                painter->setClipRect(part, Qt::ReplaceClip);
                painter->drawImage(corner, copied);
            }
    }

    QImage image;

private:
    /// The picture under `opacity`. A fade that has held since the last frame is put into a copy of the picture once:
    /// copying that on every frame costs less than fading each pixel anew, and comes to the same pixels.
    const QImage& fadedBy(qreal opacity) {
        const bool held = std::exchange(lastOpacity, opacity) == opacity;
        if (opacity >= 1 || !held) {
            faded = {};
            return image;
        }
        if (faded.isNull() || fadedFrom != image.cacheKey()) {
            faded = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
            faded.fill(Qt::transparent);
            QPainter fading(&faded);
            fading.setOpacity(opacity);
            fading.drawImage(faded.rect(), image);
            fading.end();
            faded.setDevicePixelRatio(image.devicePixelRatio());
            fadedFrom = image.cacheKey();
        }
        return faded;
    }

    QQuickWindow& window;
    QRectF bounds;
    qreal alpha = 1;
    /// The picture under the opacity it was last painted with, once that has held.
    QImage faded;
    qint64 fadedFrom = 0;
    qreal lastOpacity = -1;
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
