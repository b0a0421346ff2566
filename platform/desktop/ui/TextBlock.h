#pragma once

#include "platform/engine/Markup.h"

#include <QTextLayout>

namespace desktop {

/// Styled text, shaped once at one reference size. Any other size is a scale, so trying sizes only breaks lines anew.
class TextBlock {
public:
    struct Look {
        int weight = QFont::DemiBold;
        /// What a <size=40> tag is measured against.
        qreal nominalSize = 42;
        qreal lineSpacing = 0;
        bool rightToLeft = false;
    };
    struct Measure {
        QSizeF size;
        int lines = 0;
    };

    /// Whether one of the game's fonts draws `character`.
    static bool hasGlyph(char32_t character);

    TextBlock(const std::vector<Markup::Span>& spans, Look look);

    /// Breaks the lines. A word that is wider than `width` sticks out, unless `splitWords`.
    Measure arrange(qreal fontSize, qreal width, bool splitWords = false);
    /// Draws the last arrangement. `alignment` is 0 for flush left and 1 for flush right.
    void draw(QPainter& painter, qreal alignment, qreal pixelsPerUnit) const;

private:
    struct InlinePicture {
        int position;
        int index;
        qreal size;
    };

    qreal largestFontOn(const QTextLine& line) const;

    Look look;
    QTextLayout layout;
    QList<QTextLayout::FormatRange> formats;
    std::vector<InlinePicture> pictures;
    qreal scale = 1;
    qreal widest = 0;
};

} // namespace desktop
