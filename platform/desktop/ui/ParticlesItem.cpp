#include "platform/desktop/ui/ParticlesItem.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/PictureItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QtMath>
#include <optional>

namespace desktop {
namespace {

constexpr qreal fadeSeconds = 0.3;
/// How often a layer is drawn anew: often enough for things that drift, and on every other frame at 60 a second.
constexpr qreal layerSeconds = 1.0 / 30;

/// Paints the particles itself, with the painter that the software renderer hands it, as that renderer would paint
/// each of them as a picture of its own.
class LayerNode : public QSGRenderNode {
public:
    struct Flake {
        std::size_t picture;
        QRectF place;
        QTransform transform;
        qreal opacity;
    };

    explicit LayerNode(QQuickWindow& window) : window(window) {}

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        // In the window's pixels, so before any transform.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QTransform onWindow = matrix()->toTransform();
        for (const Flake& flake : flakes) {
            painter->setTransform(flake.transform * onWindow);
            painter->setOpacity(inheritedOpacity() * flake.opacity);
            painter->drawImage(flake.place, pictures[flake.picture]);
        }
    }

    std::vector<QImage> pictures;
    std::vector<Flake> flakes;
    QRectF bounds;

private:
    QQuickWindow& window;
};

} // namespace

class ParticlesItem::Layer : public QQuickItem {
public:
    explicit Layer(ParticlesItem& emitter) : QQuickItem(&emitter), emitter(emitter) { setFlag(ItemHasContents); }

    /// Places the particles as they are now, on every frame that is drawn, whether the layer is drawn anew or not: a
    /// particle is put on the pixel grid on the frame that it shows, as its own picture would be. Tells whether the
    /// window's pixels have changed size, so that the layer must be drawn anew at once.
    bool follow() {
        const qreal density = Canvas::current().pixelsPerUnit();
        const bool rescaled = std::exchange(paintedDensity, density) != density;
        if (rescaled)
            rasters.clear();
        while (rasters.size() < emitter.pictures.size())
            rasters.push_back(emitter.pictures[rasters.size()]->picture(density));

        flakes.clear();
        bounds = {};
        toPixels.resize(rasters.size());
        std::vector<std::optional<QPointF>> drawn(rasters.size());
        for (const Particle& particle : emitter.flying) {
            const RasterItem::Raster& raster = rasters[particle.picture];
            if (raster.image.isNull())
                continue;
            const PictureItem& picture = *emitter.pictures[particle.picture];
            // As the particle's own picture would be placed, turned and scaled about its centre.
            const QPointF centre = picture.boundingRect().center();
            const QPointF corner = particle.place - centre;
            QTransform transform;
            transform.translate(particle.place.x(), particle.place.y());
            transform.rotate(particle.angle);
            transform.scale(particle.scale, particle.scale);
            transform.translate(-centre.x(), -centre.y());
            // A picture of its own is put on the pixel grid where it shows, and then moves on smoothly, also with
            // the next particle that takes it on the frame that the last one ends.
            QPointF& shift = drawn[particle.picture].emplace(toPixels[particle.picture] && !rescaled
                                                                 ? *toPixels[particle.picture]
                                                                 : onPixelGrid(emitter, corner + raster.origin) -
                                                                       corner - raster.origin);
            const QRectF place(raster.origin + shift, QSizeF(raster.image.size()) / density);
            flakes.push_back({.picture = particle.picture,
                              .place = place,
                              .transform = transform,
                              .opacity = picture.color().alphaF() * opacityOf(particle)});
            bounds |= transform.mapRect(place);
        }
        toPixels = std::move(drawn);
        return rescaled;
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = old ? static_cast<LayerNode*>(old) : new LayerNode(*window());
        node->pictures.resize(rasters.size());
        for (std::size_t i = 0; i < rasters.size(); ++i)
            node->pictures[i] = rasters[i].image;
        node->flakes = flakes;
        node->bounds = bounds;
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }

private:
    ParticlesItem& emitter;
    std::vector<RasterItem::Raster> rasters;
    /// For each picture placed on the last frame.
    std::vector<std::optional<QPointF>> toPixels;
    qreal paintedDensity = 0;
    std::vector<LayerNode::Flake> flakes;
    QRectF bounds;
};

void ParticlesItem::play() {
    emitting = isVisible();
    elapsed = 0;
    emitted = 0;
}

void ParticlesItem::setLayered(bool layered) {
    this->layered = layered;
    layerDrawn.reset();
    polish();
}

bool ParticlesItem::drawsLayer() const {
    return layered && window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

qreal ParticlesItem::opacityOf(const Particle& particle) {
    return std::min(1.0, particle.remaining / fadeSeconds);
}

void ParticlesItem::reset() {
    emitting = false;
    justEnabled = true;
    flying.clear();
    taken.assign(taken.size(), false);
    layerDrawn.reset();
    polish();
}

void ParticlesItem::step(double seconds) {
    if (std::exchange(justEnabled, false) && playOnEnable)
        play();
    if (!isPlaying())
        return;
    layerTime += seconds;
    if (seconds > 0)
        lastStep = seconds;

    for (Particle& particle : flying) {
        particle.velocity = (particle.velocity + QPointF(0, gravity * seconds)) * std::pow(1 - drag, seconds);
        particle.place += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.remaining -= seconds;
        taken[particle.picture] = particle.remaining > 0;
    }
    std::erase_if(flying, [](const Particle& particle) { return particle.remaining <= 0; });

    if (emitting) {
        elapsed += seconds;
        const qreal rounds = duration > 0 ? elapsed / duration : 1;
        for (const auto due = qCeil(count * (loop ? rounds : std::min(rounds, 1.0))); emitted < due; ++emitted)
            emitOne();
        emitting = loop || rounds < 1;
    }
    polish();
}

void ParticlesItem::emitOne() {
    const auto free = static_cast<std::size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    taken.resize(std::max(taken.size(), free + 1));
    taken[free] = true;
    const qreal heading = qDegreesToRadians(direction + between(-spread, spread) / 2);
    flying.push_back({.place = {between(0, width()), between(0, height())},
                      .velocity = QPointF(std::cos(heading), -std::sin(heading)) * speed * between(0.5, 1),
                      .angle = spin == 0 ? 0 : between(0, 360),
                      .spin = between(-spin, spin),
                      .scale = between(0.6, 1),
                      .remaining = lifetime * between(0.7, 1),
                      .picture = free});
}

PictureItem* ParticlesItem::makePicture(qsizetype index) {
    auto* picture = sources.isEmpty() ? new PanelItem(this) : new PictureItem(this);
    picture->setSize({particleSize, particleSize * (sources.isEmpty() ? 0.6 : 1)});
    if (sources.isEmpty())
        picture->setProperty("radius", particleSize / 8);
    else
        picture->setSource(sources[index % sources.size()]);
    if (!colors.isEmpty())
        picture->setColor(colors[index % colors.size()].value<QColor>());
    return picture;
}

// The pictures follow only when a frame is drawn, so a simulated game pays for the arithmetic alone.
void ParticlesItem::updatePolish() {
    while (pictures.size() < taken.size())
        pictures.push_back(makePicture(std::ssize(pictures)));
    const bool inLayer = drawsLayer();
    if (inLayer && !layer)
        layer = new Layer(*this);
    if (layer) {
        layer->setVisible(inLayer);
        const bool rescaled = inLayer && layer->follow();
        // The particles go on moving on every frame; the layer shows them as they are when it is drawn. Each frame
        // counts from the middle of the last that took time, so that frames a little early or late keep the rhythm.
        const auto due = static_cast<qint64>(std::floor((layerTime + lastStep / 2) / layerSeconds));
        if (rescaled || due != layerDrawn || !isPlaying()) {
            layerDrawn = due;
            layer->update();
        }
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->setVisible(taken[i] && !inLayer);
    if (inLayer)
        return;
    for (const Particle& particle : flying) {
        PictureItem& picture = *pictures[particle.picture];
        picture.setPosition(particle.place - picture.boundingRect().center());
        picture.setRotation(particle.angle);
        picture.setScale(particle.scale);
        picture.setOpacity(opacityOf(particle));
    }
}

} // namespace desktop
