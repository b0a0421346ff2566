#include "platform/desktop/ui/ParticlesItem.h"

#include "platform/desktop/ui/PictureItem.h"

#include <QtMath>

namespace desktop {

void ParticlesItem::play() {
    emitting = isVisible();
    elapsed = 0;
    emitted = 0;
}

void ParticlesItem::reset() {
    emitting = false;
    justEnabled = true;
    flying.clear();
    taken.assign(taken.size(), false);
    polish();
}

void ParticlesItem::step(double seconds) {
    if (std::exchange(justEnabled, false) && playOnEnable)
        play();
    if (!isPlaying())
        return;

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
    constexpr qreal fadeSeconds = 0.3;
    while (pictures.size() < taken.size())
        pictures.push_back(makePicture(std::ssize(pictures)));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->setVisible(taken[i]);
    for (const Particle& particle : flying) {
        PictureItem& picture = *pictures[particle.picture];
        picture.setPosition(particle.place - picture.boundingRect().center());
        picture.setRotation(particle.angle);
        picture.setScale(particle.scale);
        picture.setOpacity(std::min(1.0, particle.remaining / fadeSeconds));
    }
}

} // namespace desktop
