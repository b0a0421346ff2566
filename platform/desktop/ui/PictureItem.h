#pragma once

#include "platform/Sprite.h"
#include "platform/desktop/ui/RasterItem.h"

#include <optional>

namespace desktop {

/// `Picture`: a sprite, fitted into the item and tinted by its colour.
class PictureItem : public RasterItem {
    Q_OBJECT
    /// A name under assets/images, without its ending.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY lookChanged)
    Q_PROPERTY(bool stretch MEMBER stretch NOTIFY lookChanged)
    Q_PROPERTY(bool flipped MEMBER flipped NOTIFY lookChanged)
    /// Rounds the corners off.
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    /// A part of the item that is left clear.
    Q_PROPERTY(QRectF hole MEMBER hole NOTIFY lookChanged)
    Q_PROPERTY(qreal holeRadius MEMBER holeRadius NOTIFY lookChanged)
    Q_PROPERTY(Fill fillMethod MEMBER fillMethod NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY lookChanged)

public:
    enum Fill { Horizontal, Radial };
    Q_ENUM(Fill)

    explicit PictureItem(QQuickItem* parent = nullptr) : RasterItem(parent) {}

    QString source() const { return sourceName; }
    void setSource(const QString& name);
    const Sprite& sprite();
    void setSprite(const Sprite& sprite);

protected:
    Raster paint(QColor color, qreal pixelsPerUnit) override;
    /// Erases what the fill amount leaves out.
    void cutToFill(QImage& image) const;
    qreal filled() const { return std::clamp(fillAmount, 0.0, 1.0); }

    qreal radius = 0;
    bool flipped = false;

private:
    QString sourceName;
    std::optional<Sprite> shown;
    bool stretch = false;
    QRectF hole;
    qreal holeRadius = 0;
    Fill fillMethod = Horizontal;
    qreal fillAmount = 1;
};

/// `Panel`: a rounded rectangle with smooth corners under every renderer. Filled in part, it is a bar with round ends.
class PanelItem : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY lookChanged)
    /// Paints the border alone, in the item's colour.
    Q_PROPERTY(bool hollow MEMBER hollow NOTIFY lookChanged)
    /// How much lighter the top is than the bottom, as a factor.
    Q_PROPERTY(qreal sheen MEMBER sheen NOTIFY lookChanged)

public:
    using PictureItem::PictureItem;

protected:
    Raster paint(QColor color, qreal pixelsPerUnit) override;

private:
    qreal borderWidth = 0;
    QColor borderColor;
    bool hollow = false;
    qreal sheen = 1;
};

/// `Ring`: a circle's outline, filled clockwise from the top.
class RingItem : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY lookChanged)

public:
    using PictureItem::PictureItem;

protected:
    Raster paint(QColor color, qreal pixelsPerUnit) override;

private:
    qreal thickness = 12;
};

} // namespace desktop
