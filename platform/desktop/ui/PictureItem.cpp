/*
 * Turns a picture, a panel or a ring into an image at device resolution, for RasterItem to show.
 * RasterItem::updatePaintNode calls paint with the item's colour at full alpha, since the fade is
 * applied when the image is shown, and an empty Raster means that nothing is drawn. A picture is
 * rendered from its sprite and then cut down by erasing, while panels and rings are drawn from
 * their properties. Every change of look goes through lookChanged, which marks the last painting
 * stale.
 */
#include "platform/desktop/ui/PictureItem.h"

#include "platform/desktop/ui/Artwork.h"
#include "platform/desktop/ui/PaintingCache.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <span>

namespace desktop {
namespace {

// Alpha stays as it is, and no channel can grow, so premultiplied pixels remain valid: a red of
// 200 under a tint of 128 becomes 200 * 128 / 255 = 100. The span needs 32-bit pixels in rows
// without padding.
void multiply(QImage& image, QRgb tint) {
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, static_cast<std::size_t>(image.width()) * image.height()))
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
}

void erase(QImage& image, const QPainterPath& part) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // DestinationOut lowers the image's alpha by the coverage of what is painted, so only the
    // opacity of the black matters, not its colour.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(part, Qt::black);
}

void eraseOutside(QImage& image, QPainterPath kept) {
    // Paths fill by the odd-even rule, so a rectangle around the kept shape turns that shape into
    // a gap. The margin has to hold the circle of a radial fill: at 300 by 400 pixels it sticks
    // out by 100 at the sides and 50 at the top, within margins of 400 and 300.
    kept.addRect(QRectF(image.rect()).adjusted(-image.height(), -image.width(), image.height(), image.width()));
    erase(image, kept);
}

} // namespace

void PictureItem::setSource(const QString& name) {
    // The same name again changes nothing, even if setSprite has replaced the sprite since.
    if (name == sourceName)
        return;
    sourceName = name;
    shown.reset();
    Q_EMIT lookChanged();
}

const Sprite& PictureItem::sprite() {
    // Looked up on first use and then kept; setSource empties it to force a new lookup.
    if (!shown)
        shown = sourceName.isEmpty() ? Sprite() : Sprite::named(sourceName.toStdString());
    return *shown;
}

void PictureItem::setSprite(const Sprite& sprite) {
    // A sprite not yet looked up differs from any given one, so the first call signals even for an
    // empty sprite.
    if (std::exchange(shown, sprite) != sprite)
        Q_EMIT lookChanged();
}

RasterItem::Raster PictureItem::paint(QColor color, qreal pixelsPerUnit) {
    if (!sprite() || filled() == 0)
        return {};
    Artwork& artwork = *sprite().artwork();
    // Without stretch, artwork of 200 by 100 in an item of 100 by 100 gets a room of 100 by 50,
    // and the origin returned below centres it at (0, 25), in the item's units.
    const QSizeF room = stretch ? size() : QSizeF(artwork.naturalSize()).scaled(size(), Qt::KeepAspectRatio);
    const QSize pixels = (room * pixelsPerUnit).toSize();
    if (pixels.isEmpty() || artwork.naturalSize().isEmpty())
        return {};

    QImage image = artwork.render(pixels);
    if (color != Qt::white)
        multiply(image, color.rgb());
    if (radius > 0) {
        QPainterPath outline;
        outline.addRoundedRect(image.rect(), radius * pixelsPerUnit, radius * pixelsPerUnit);
        eraseOutside(image, outline);
    }
    if (!hole.isEmpty()) {
        QPainterPath outline;
        outline.addRoundedRect(hole, holeRadius, holeRadius);
        erase(image, outline * QTransform::fromScale(pixelsPerUnit, pixelsPerUnit));
    }
    cutToFill(image);
    // Mirroring comes after the fill is cut, so a horizontal fill grows from the right when
    // flipped.
    return {flipped ? image.mirrored(true, false) : image,
            {(width() - room.width()) / 2, (height() - room.height()) / 2}};
}

void PictureItem::cutToFill(QImage& image) const {
    if (filled() == 1)
        return;
    const QRectF whole = image.rect();
    QPainterPath kept;
    if (fillMethod == Horizontal) {
        kept.addRect(0, 0, whole.width() * filled(), whole.height());
    } else {
        // Half the diagonal, so that the pie reaches into the corners.
        const qreal reach = std::hypot(whole.width(), whole.height()) / 2;
        kept.moveTo(whole.center());
        // Qt counts angles anticlockwise from the right: 90 is the top, and the negative sweep
        // runs clockwise. A fill of 0.25 keeps the upper right quarter.
        kept.arcTo(QRectF(whole.center() - QPointF(reach, reach), QSizeF(reach, reach) * 2), 90, -360 * filled());
        kept.closeSubpath();
    }
    eraseOutside(image, kept);
}

RasterItem::Raster PanelItem::paint(QColor color, qreal pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (pixels.isEmpty() || filled() == 0)
        return {};
    // A partial fill narrows the shape itself instead of cutting it, which keeps both ends round.
    QRectF outline(0, 0, pixels.width() * filled(), pixels.height());
    if (flipped)
        outline.moveRight(pixels.width());
    const qreal border = borderWidth > 0 ? std::max(1.0, std::round(borderWidth * pixelsPerUnit)) : 0;
    // The pen straddles the outline, so half the border is taken off each side to keep the stroke
    // inside the image. The corner follows: a radius of 20 pixels with a border of 2 gives 19.
    outline.adjust(border / 2, border / 2, -border / 2, -border / 2);
    const qreal corner = std::min({radius * pixelsPerUnit - border / 2, outline.width() / 2, outline.height() / 2});

    const auto draw = [&] {
        QLinearGradient shade(0, 0, 0, pixels.height());
        shade.setColorAt(0, color.lighter(qRound(sheen * 100)));
        shade.setColorAt(1, color);
        QImage image = blank(pixels);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border > 0 ? QPen(hollow ? color : borderColor, border) : QPen(Qt::NoPen));
        if (!hollow)
            painter.setBrush(sheen == 1 ? QBrush(color) : QBrush(shade));
        painter.drawRoundedRect(outline, corner, corner);
        return image;
    };
    // Whatever draw reads must show in this key, or panels that differ only there would share an
    // image. Fill and flipping enter through the outline's x and width, the radius through the
    // corner.
    const QString key =
        QString::asprintf("panel %d %d %g %g %g %g %x %x %d %g", pixels.width(), pixels.height(), outline.x(),
                          outline.width(), corner, border, color.rgb(), borderColor.rgba(), hollow, sheen);
    return {PaintingCache::get(key, draw), {}};
}

RasterItem::Raster RingItem::paint(QColor color, qreal pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (pixels.isEmpty() || filled() == 0)
        return {};
    const qreal half = thickness * pixelsPerUnit / 2;
    QImage image = blank(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2 * half, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree; half a ring is a sweep of -2880, clockwise from the
    // top.
    painter.drawArc(QRectF(image.rect()).adjusted(half, half, -half, -half), 90 * 16, qRound(-360 * 16 * filled()));
    painter.end();
    return {image, {}};
}

} // namespace desktop
