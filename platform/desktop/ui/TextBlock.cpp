/*
 * Turns styled spans into one text layout and paints it. The constructor gathers the text, the
 * formats and the places of inline pictures, all in units of the reference size. arrange breaks
 * that text into lines and keeps the scale and the widest line, which draw reads, so arrange has
 * to come before draw. Formats and pictures refer to the text by character position, so an edit to
 * the text must keep its length or move them too.
 */
#include "platform/desktop/ui/TextBlock.h"

#include "platform/desktop/ui/Artwork.h"

#include <QPainter>
#include <QRawFont>

namespace desktop {
namespace {

constexpr int referenceSize = 64;
// The same for every font, so that a line of Arabic or Korean takes no more room than one of English.
constexpr qreal lineHeight = 1.25;
// Shares of the font size: at 64 a line is 80 high, and its letters stand 62.72 below its top.
constexpr qreal baseline = 0.98;

constexpr const char* inlinePictures[Markup::spriteCount] = {"items/gem", "items/coin"};

const QStringList& families() {
    static const QStringList names = {"Manrope", "Noto Sans Arabic", "NanumSquareRound", "Noto Sans"};
    return names;
}

// The override mirrors parentheses, which the text has had swapped already.
void swapParentheses(QString& text) {
    for (QChar& character : text)
        if (character == u'(' || character == u')')
            character = character == u'(' ? u')' : u'(';
}

} // namespace

bool TextBlock::hasGlyph(char32_t character) {
    // Loaded once, on the first call, so the fonts must be known to Qt by then.
    static const std::vector<QRawFont> fonts = [] {
        std::vector<QRawFont> loaded;
        for (const QString& family : families())
            loaded.push_back(QRawFont::fromFont(QFont(family)));
        return loaded;
    }();
    return std::ranges::any_of(fonts, [=](const QRawFont& font) { return font.supportsCharacter(character); });
}

TextBlock::TextBlock(const std::vector<Markup::Span>& spans, Look look) : look(look) {
    // The override makes all that follows run right to left. It is a character of the text, so the
    // first span then starts at 1.
    QString text = look.rightToLeft ? QString(QChar(0x202E)) : QString();
    for (const Markup::Span& span : spans) {
        const Markup::Style& style = span.style;
        // With a nominal size of 42, a style of size 40 comes to 64 * 40 / 42, or 61 pixels after
        // rounding; without a size, a factor of 0.5 gives 32.
        const qreal size = referenceSize * (style.size > 0 ? style.size / look.nominalSize : style.sizeFactor);
        QTextCharFormat format;
        format.setProperty(QTextFormat::FontPixelSize, std::max(1, qRound(size)));
        format.setFontWeight(style.bold ? QFont::ExtraBold : look.weight);
        format.setFontItalic(style.italic);
        format.setFontUnderline(style.underline);
        if (style.argb)
            format.setForeground(QColor::fromRgba(*style.argb));

        const int start = static_cast<int>(text.size());
        if (span.sprite) {
            // An unseen letter keeps the picture's place in the line.
            text += u'W';
            format.setForeground(Qt::transparent);
            format.setFontLetterSpacing(112);
            pictures.push_back({start, *span.sprite, size});
        } else {
            // The layout holds a single paragraph, in which a line separator breaks the line and a
            // newline would not.
            text += QString::fromStdString(span.text).remove(u'\r').replace(u'\n', QChar::LineSeparator);
        }
        formats.push_back({start, static_cast<int>(text.size()) - start, format});
    }
    if (look.rightToLeft)
        swapParentheses(text);

    QFont font;
    font.setFamilies(families());
    font.setPixelSize(referenceSize);
    font.setWeight(QFont::Weight(look.weight));
    // Hinting would fit the letters to the pixels of the reference size, which is not the size
    // they are drawn at.
    font.setHintingPreference(QFont::PreferNoHinting);
    layout.setText(text);
    layout.setFont(font);
    layout.setFormats(formats);
    layout.setCacheEnabled(true);
}

// A format counts if it overlaps the line: one that starts at 10 does not count for characters 0
// to 9. A line without any format, as in an empty text, takes the reference size.
qreal TextBlock::largestFontOn(const QTextLine& line) const {
    int largest = 0;
    for (const auto& range : formats)
        if (range.start < line.textStart() + line.textLength() && range.start + range.length > line.textStart())
            largest = std::max(largest, range.format.intProperty(QTextFormat::FontPixelSize));
    return largest > 0 ? largest : referenceSize;
}

TextBlock::Measure TextBlock::arrange(qreal fontSize, qreal width, bool splitWords) {
    // A font size of 32 gives a scale of 0.5, so a width of 300 is broken as 600.
    scale = fontSize / referenceSize;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(splitWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    option.setTextDirection(look.rightToLeft ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    qreal top = 0;
    widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Qt lays out text in fixed-point numbers, so a boundless width is cut to one they can
        // hold.
        line.setLineWidth(std::min(width / scale, 1e5));
        const qreal size = largestFontOn(line);
        // The spacing is a percentage of the font size and goes between lines only, never above
        // the first.
        if (line.lineNumber() > 0)
            top += size * look.lineSpacing / 100;
        // The font's own ascent is taken off, so that the baseline lies at the same share of the
        // line in every font.
        line.setPosition({0, top + size * baseline - line.ascent()});
        top += size * lineHeight;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {QSizeF(widest, top) * scale, layout.lineCount()};
}

void TextBlock::draw(QPainter& painter, qreal alignment, qreal pixelsPerUnit) const {
    const qreal zoom = scale * pixelsPerUnit;
    const auto indentOf = [&](const QTextLine& line) {
        // In a block 500 wide, a line of 300 at alignment 0.5 starts at 100. Taking off the left
        // edge undoes any indent that Qt gave the line.
        return (widest - line.naturalTextWidth()) * alignment - line.naturalTextRect().left();
    };
    // Pictures come before the painter is scaled: they are rendered at their final size and placed
    // on whole pixels.
    for (const InlinePicture& picture : pictures) {
        const QTextLine line = layout.lineForTextPosition(picture.position);
        const Sprite sprite = Sprite::named(inlinePictures[picture.index]);
        const int side = qRound(picture.size * zoom);
        if (!line.isValid() || !sprite || side < 1)
            continue;
        // The mean of the letter's two edges is its middle in either direction of writing.
        const qreal middle =
            (line.cursorToX(picture.position) + line.cursorToX(picture.position, QTextLine::Trailing)) / 2;
        const QPointF corner(indentOf(line) + middle - picture.size / 2,
                             line.y() + line.ascent() - picture.size * 0.86);
        painter.drawImage((corner * zoom).toPoint(), sprite.artwork()->render({side, side}));
    }
    // The painter is still scaled when this returns.
    painter.scale(zoom, zoom);
    for (int i = 0; i < layout.lineCount(); ++i)
        layout.lineAt(i).draw(&painter, {indentOf(layout.lineAt(i)), 0});
}

} // namespace desktop
