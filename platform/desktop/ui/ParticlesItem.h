#pragma once

#include "platform/desktop/ui/SteppedItem.h"

#include <QRandomGenerator>
#include <optional>

namespace desktop {

class PictureItem;

/// `Emitter`: throws small pictures from anywhere within the item. Lengths are units, times seconds.
class ParticlesItem : public SteppedItem {
    Q_OBJECT
    /// Each particle takes one of the pictures and one of the tints. With no pictures it is a scrap of paper.
    Q_PROPERTY(QStringList sources MEMBER sources)
    Q_PROPERTY(QVariantList colors MEMBER colors)
    /// `count` particles, spread over `duration`; again and again with `loop`.
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(qreal duration MEMBER duration)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)
    Q_PROPERTY(qreal lifetime MEMBER lifetime)
    Q_PROPERTY(qreal particleSize MEMBER particleSize)
    Q_PROPERTY(qreal speed MEMBER speed)
    /// Degrees, anticlockwise from the right; a particle leaves up to half of `spread` to either side.
    Q_PROPERTY(qreal direction MEMBER direction)
    Q_PROPERTY(qreal spread MEMBER spread)
    Q_PROPERTY(qreal gravity MEMBER gravity)
    /// The share of its speed that a particle loses in a second.
    Q_PROPERTY(qreal drag MEMBER drag)
    Q_PROPERTY(qreal spin MEMBER spin)
    /// Under the software renderer, draws every particle in one node of its own, 30 times a second. The renderer then
    /// repaints one rectangle around them all, and on every other frame not at all, instead of working out a region of
    /// many small ones for every node of the window on every frame. For particles that drift all the time.
    Q_PROPERTY(bool layered READ isLayered WRITE setLayered)

public:
    explicit ParticlesItem(QQuickItem* parent = nullptr) : SteppedItem(parent) {}

    void play();
    void stop() { emitting = false; }
    bool isPlaying() const { return emitting || !flying.empty(); }
    bool isLayered() const { return layered; }
    void setLayered(bool layered);

protected:
    void step(double seconds) override;
    void reset() override;
    void updatePolish() override;

private:
    struct Particle {
        QPointF place;
        QPointF velocity;
        qreal angle;
        qreal spin;
        qreal scale;
        qreal remaining;
        std::size_t picture;
    };

    class Layer;

    void emitOne();
    bool drawsLayer() const;
    static qreal opacityOf(const Particle& particle);
    PictureItem* makePicture(qsizetype index);
    qreal between(qreal low, qreal high) { return low + (high - low) * random.generateDouble(); }

    QStringList sources;
    QVariantList colors;
    int count = 24;
    qreal duration = 0;
    bool loop = false;
    bool playOnEnable = false;
    qreal lifetime = 1.2;
    qreal particleSize = 30;
    qreal speed = 700;
    qreal direction = 90;
    qreal spread = 120;
    qreal gravity = 1200;
    qreal drag = 0.5;
    qreal spin = 360;

    // Its own, so that a decoration never changes the course of a seeded game.
    QRandomGenerator random;
    std::vector<Particle> flying;
    std::vector<PictureItem*> pictures;
    std::vector<bool> taken;
    bool layered = false;
    Layer* layer = nullptr;
    qreal elapsed = 0;
    /// The particles' own time, the length of the last step that took time, and the 30th of a second that the layer
    /// was last drawn for.
    qreal layerTime = 0;
    qreal lastStep = 0;
    std::optional<qint64> layerDrawn;
    qint64 emitted = 0;
    bool emitting = false;
    bool justEnabled = true;
};

} // namespace desktop
