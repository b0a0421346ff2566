#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QQuickItem>

namespace desktop {

/// An item that paints itself at the screen's density, and keeps no picture while it is hidden.
class RasterItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    /// Until the next call, an item that has no picture yet waits for a later frame once `deadline` has passed. A
    /// dialog full of pictures then fills in while it opens, instead of holding up its first frame.
    static void paintUntil(QDeadlineTimer deadline);

    /// Under the software renderer, whether a picture that lies one to one on the window's pixels is copied onto them,
    /// as it is unless this says otherwise, or drawn as that renderer draws a picture of its own, which filters it as
    /// if it were scaled. Both come to the same pixels; the second is kept for comparing the two.
    static void setCopiedOntoPixels(bool copied);

    QColor color() const { return tint; }
    void setColor(const QColor& color);

    struct Raster {
        QImage image;
        /// Of the image's top left corner, in the item's units.
        QPointF origin;
    };

    /// What the item shows, for one that draws it elsewhere: under the colour's alpha, which is not applied.
    Raster picture(qreal pixelsPerUnit) { return paint(QColor(tint.rgb()), pixelsPerUnit); }

Q_SIGNALS:
    void colorChanged();
    /// Any other property that decides what is painted.
    void lookChanged();

protected:
    explicit RasterItem(QQuickItem* parent);

    /// The colour's alpha is applied afterwards, so that a fade paints nothing anew.
    virtual Raster paint(QColor opaqueColor, qreal pixelsPerUnit) = 0;
    static QImage blank(QSize pixels);

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void repaint();
    bool isTransparent() const { return opacity() == 0 || tint.alpha() == 0; }

    QColor tint = Qt::white;
    QRectF painted;
    qreal paintedDensity = 0;
    bool paintedMirrored = false;
    bool stale = true;
    bool shownTransparent = false;
};

} // namespace desktop
