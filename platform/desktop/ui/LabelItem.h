#pragma once

#include "platform/desktop/ui/RasterItem.h"
#include "platform/desktop/ui/TextBlock.h"

#include <optional>

namespace desktop {

/// Every text of the game. Given a width it wraps; given too little room it shrinks from `size` towards `minSize`.
class LabelItem : public RasterItem {
    Q_OBJECT
    /// The table key whose text the label shows.
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(qreal size MEMBER maxSize NOTIFY styleChanged)
    Q_PROPERTY(qreal minSize MEMBER minSize NOTIFY styleChanged)
    Q_PROPERTY(int weight MEMBER weight NOTIFY styleChanged)
    /// 0 for any number.
    Q_PROPERTY(int maxLines MEMBER maxLines NOTIFY styleChanged)
    Q_PROPERTY(bool richText MEMBER richText NOTIFY styleChanged)
    Q_PROPERTY(Alignment align MEMBER align NOTIFY lookChanged)
    /// 0 is the top, 1 the bottom.
    Q_PROPERTY(qreal verticalAlign MEMBER verticalAlign NOTIFY lookChanged)
    Q_PROPERTY(bool keepsDirection MEMBER keepsDirection)
    /// For plain texts that others wrote: a word too long for a line is split, and a text that does not fit even at the
    /// smallest size ends in an ellipsis where the room ends. What is cut loses its markup.
    Q_PROPERTY(bool elides MEMBER elides NOTIFY styleChanged)

public:
    /// Leading is the left until the scene is mirrored.
    enum Alignment { Left, Center, Right, Leading, Trailing };
    Q_ENUM(Alignment)

    explicit LabelItem(QQuickItem* parent = nullptr);

    /// Changes one of the fields below.
    template <class Value>
    void set(Value LabelItem::*field, const Value& value) {
        if (std::exchange(this->*field, value) != value)
            std::is_same_v<Value, QString> ? Q_EMIT textChanged() : Q_EMIT styleChanged();
    }

    QString plainText() const;
    /// The plain text as it is drawn, cut short and ending in an ellipsis when it has to be.
    QString shownText();
    qreal fontSize() { return fitted().fontSize; }
    int lineCount() { return text.isEmpty() ? 0 : fitted().measure.lines; }
    QSizeF preferredSize() { return fitted().preferred; }
    /// Whether the text overflows the label, or a word had to be split, even at the smallest size. For a label that
    /// elides, only what no ellipsis could help is clipping.
    bool isClipped() { return fitted().clipped; }

    QString key;
    QString text;
    qreal maxSize = 42;
    qreal minSize = 32;
    qreal fixedSize = 0;
    qreal lineSpacing = 0;
    QMarginsF margins;
    Alignment align = Center;
    bool autoSize = true;
    bool richText = true;
    bool rightToLeft = false;
    bool keepsDirection = false;
    bool elides = false;
    bool bindingEnabled = true;

Q_SIGNALS:
    void textChanged();
    void styleChanged();

protected:
    Raster paint(QColor color, qreal pixelsPerUnit) override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Fit {
        QSizeF room;
        qreal fontSize = 0;
        TextBlock::Measure measure;
        QSizeF preferred;
        /// What the text would take at this width if it could have any height.
        qreal wantedHeight = 0;
        bool clipped = false;
        /// How many characters of the plain text come before the ellipsis; none when the whole text shows.
        std::optional<qsizetype> shownLength;
    };

    void restyle();
    QSizeF room() const;
    TextBlock& shaped();
    /// The block that is drawn: the whole text, or its elided start.
    TextBlock& drawn();
    std::unique_ptr<TextBlock> blockOf(const std::vector<Markup::Span>& spans) const;
    QString elided(qsizetype length) const;
    std::unique_ptr<TextBlock> elidedBlockOf(qsizetype length) const;
    /// The most characters that fit before an ellipsis at this size.
    qsizetype longestElidedLength(qreal fontSize, QSizeF room) const;
    const Fit& fitted();
    qreal largestSizeFor(QSizeF room);
    bool fitsInto(const TextBlock::Measure& measure, QSizeF room) const;

    int weight = QFont::DemiBold;
    int maxLines = 0;
    qreal verticalAlign = 0.5;
    std::unique_ptr<TextBlock> block;
    std::unique_ptr<TextBlock> elidedBlock;
    std::optional<Fit> fit;
};

} // namespace desktop
