/*
 * Measures a text, shrinks it, cuts it short where allowed, and paints it into an image. A change
 * of text or style goes through restyle, which drops the text blocks and the cached fit and asks
 * for a polish. The polish, the size queries and the painting all start from fitted, which does
 * its work again only when the room has changed. Blocks are built on first use and arranged many
 * times while sizes are tried, so painting has to arrange its block once more before drawing.
 */
#include "platform/desktop/ui/LabelItem.h"

#include "platform/desktop/ui/Canvas.h"

#include <QPainter>
#include <cmath>

namespace desktop {
namespace {

constexpr qreal unlimited = 1e6;
// Whoever sends a novel for a name does not get to fill the memory with it.
constexpr qsizetype longestText = 4000;
constexpr qreal largestPainting = 4096;

} // namespace

LabelItem::LabelItem(QQuickItem* parent) : RasterItem(parent) {
    // The alignment properties signal lookChanged instead: they move the text but leave its
    // measure alone, so the caches stay valid.
    connect(this, &LabelItem::textChanged, this, &LabelItem::restyle);
    connect(this, &LabelItem::styleChanged, this, &LabelItem::restyle);
    polish();
}

void LabelItem::restyle() {
    block.reset();
    elidedBlock.reset();
    fit.reset();
    polish();
    Q_EMIT lookChanged();
}

QString LabelItem::plainText() const {
    return richText ? QString::fromStdString(Markup::strip(text.toStdString())) : text;
}

QSizeF LabelItem::room() const {
    const QSizeF inner = size().shrunkBy(margins);
    // Only a side that was set explicitly limits the text. A side that follows the implicit size
    // must not, or the label would be confined by its own earlier measurement.
    return {widthValid() ? inner.width() : unlimited, heightValid() ? inner.height() : unlimited};
}

QString LabelItem::shownText() {
    const auto length = fitted().shownLength;
    return length ? elided(*length) : plainText();
}

std::unique_ptr<TextBlock> LabelItem::blockOf(const std::vector<Markup::Span>& spans) const {
    return std::make_unique<TextBlock>(spans, TextBlock::Look{weight, maxSize, lineSpacing, rightToLeft});
}

TextBlock& LabelItem::shaped() {
    if (!block) {
        const std::string source = text.left(longestText).toStdString();
        block = blockOf(richText ? Markup::parse(source) : std::vector{Markup::Span{source}});
    }
    return *block;
}

TextBlock& LabelItem::drawn() {
    const auto length = fitted().shownLength;
    if (!length)
        return shaped();
    if (!elidedBlock)
        elidedBlock = elidedBlockOf(*length);
    return *elidedBlock;
}

QString LabelItem::elided(qsizetype length) const {
    QString start = plainText().left(length);
    // Neither half of a letter outside the basic plane, nor a space, goes before the ellipsis.
    if (!start.isEmpty() && start.back().isHighSurrogate())
        start.chop(1);
    while (!start.isEmpty() && start.back().isSpace())
        start.chop(1);
    return start + QChar(0x2026);
}

std::unique_ptr<TextBlock> LabelItem::elidedBlockOf(qsizetype length) const {
    // The shortened text goes in as one plain span and is not parsed again.
    return blockOf({Markup::Span{elided(length).toStdString()}});
}

qsizetype LabelItem::longestElidedLength(qreal fontSize, QSizeF room) const {
    const auto fits = [&](qsizetype length) {
        return fitsInto(elidedBlockOf(length)->arrange(fontSize, room.width() + 1, true), room);
    };
    qsizetype low = 0;
    // Halves the range between a length taken to fit and one taken not to. Of 10 characters with
    // room for 6, it tries 5 (fits), 7 (too long) and 6 (fits), and returns 6. Zero is never
    // tried, so it is also the answer when nothing fits.
    for (qsizetype high = std::min(plainText().size(), longestText); high - low > 1;) {
        const qsizetype middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

bool LabelItem::fitsInto(const TextBlock::Measure& measure, QSizeF room) const {
    // One unit of tolerance on each side, matching the extra unit of width that the callers
    // arrange with.
    return measure.size.width() <= room.width() + 1 && measure.size.height() <= room.height() + 1 &&
           (maxLines == 0 || measure.lines <= maxLines);
}

qreal LabelItem::largestSizeFor(QSizeF room) {
    if (!autoSize)
        return fixedSize > 0 ? fixedSize : maxSize;
    const auto fitsAt = [&](qreal size) { return fitsInto(shaped().arrange(size, room.width() + 1), room); };
    if (fitsAt(maxSize))
        return maxSize;
    // Searches whole sizes, given that the largest does not fit. From 32 to 42 with room for 38,
    // it tries 37, 39 and 38. The smallest is returned untested, so the caller must still check
    // whether the text fits.
    int low = qRound(std::min(minSize, maxSize));
    for (int high = qRound(maxSize); high - low > 1;) {
        const int middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

const LabelItem::Fit& LabelItem::fitted() {
    const QSizeF available = room();
    // A change of height alone asks for no polish, but it is noticed here the next time anything
    // needs the fit.
    if (fit && fit->room == available)
        return *fit;
    Fit found{.room = available};
    const qreal width = available.width() + 1;
    found.preferred = shaped().arrange(largestSizeFor({unlimited, unlimited}), unlimited).size;
    found.wantedHeight = shaped().arrange(largestSizeFor({available.width(), unlimited}), width, true).size.height();
    found.fontSize = largestSizeFor(available);
    // Measured without the last argument, so that a word which has to be split counts as clipped;
    // the measure kept below passes it.
    found.clipped = !text.isEmpty() && !fitsInto(shaped().arrange(found.fontSize, width), available);
    found.measure = shaped().arrange(found.fontSize, width, true);
    if (found.clipped && elides) {
        // If splitting a word was enough to make the text fit, it is shown whole and no longer
        // counts as clipped. Otherwise it is cut short, and counts as clipped only if even that
        // does not fit.
        if (!fitsInto(found.measure, available)) {
            found.shownLength = longestElidedLength(found.fontSize, available);
            elidedBlock = elidedBlockOf(*found.shownLength);
            found.measure = elidedBlock->arrange(found.fontSize, width, true);
        }
        found.clipped = !fitsInto(found.measure, available);
    }
    return fit.emplace(found);
}

void LabelItem::updatePolish() {
    // A hidden label is not measured here; itemChange asks for the polish again once it shows.
    if (!isVisible())
        return;
    const QSizeF wanted = QSizeF(fitted().preferred.width(), fitted().wantedHeight).grownBy(margins);
    setImplicitSize(std::ceil(wanted.width()), std::ceil(wanted.height()));
}

RasterItem::Raster LabelItem::paint(QColor color, qreal pixelsPerUnit) {
    if (text.isEmpty())
        return {};
    const Fit& found = fitted();
    const bool mirrored = Canvas::current().isMirrored();
    // Mirroring swaps Leading and Trailing, while Left and Right stay where they are.
    const bool flushRight = align == Right || align == (mirrored ? Leading : Trailing);
    const qreal across = align == Center ? 0.5 : flushRight ? 1 : 0;
    const QSizeF slack = size().shrunkBy(margins) - found.measure.size;
    // Accents and the tails of Arabic letters reach beyond their line.
    const qreal bleed = std::ceil(found.fontSize * 0.3 * pixelsPerUnit);
    // The border is in pixels and goes on all four sides. At size 40 and 2 pixels per unit it is
    // 24, so a text of 100 by 50 units needs 248 by 148 pixels. The returned corner moves back by
    // the same border, in units.
    const QSizeF pixels = found.measure.size * pixelsPerUnit + QSizeF(bleed, bleed) * 2;

    QImage image = blank(pixels.boundedTo({largestPainting, largestPainting}).toSize());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.translate(bleed, bleed);
    // The block may have been dropped while the label was hidden, or last arranged for another
    // size.
    drawn().arrange(found.fontSize, found.room.width() + 1, true);
    drawn().draw(painter, across, pixelsPerUnit);
    painter.end();
    const QPointF corner(margins.left() + slack.width() * across, margins.top() + slack.height() * verticalAlign);
    return {image, corner - QPointF(bleed, bleed) / pixelsPerUnit};
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    // A width that follows the implicit size is set by the polish itself, so it must not ask for
    // another.
    if (now.width() != before.width() && widthValid())
        polish();
}

void LabelItem::itemChange(ItemChange change, const ItemChangeData& data) {
    RasterItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    if (data.boolValue) {
        polish();
    } else {
        // The fit stays, so a hidden label can still tell its size without shaping the text again.
        block.reset();
        elidedBlock.reset();
    }
}

} // namespace desktop
