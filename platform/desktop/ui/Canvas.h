#pragma once

#include <QQuickItem>
#include <utility>

namespace desktop {

/// The 1080 x 1920 units that the scene is laid out in, scaled into the middle of the window. The scene's QML reads
/// it as `Stage`.
class Canvas : public QQuickItem {
    Q_OBJECT
    /// How far the window reaches beyond each side, in units.
    Q_PROPERTY(qreal overscanX READ overscanX NOTIFY fitChanged)
    Q_PROPERTY(qreal overscanY READ overscanY NOTIFY fitChanged)
    /// Game time in seconds, for decorations that move by themselves.
    Q_PROPERTY(qreal time MEMBER time NOTIFY timeChanged)
    Q_PROPERTY(bool mirrored MEMBER mirrored NOTIFY mirroredChanged)

public:
    static constexpr QSize units{1080, 1920};

    /// There is one at a time.
    static Canvas& current() { return *instance; }

    explicit Canvas(QQuickItem* parent);

    void fitInto(QSize window, qreal devicePixelRatio);
    qreal pixelsPerUnit() const { return density; }
    qreal overscanX() const { return x() / scale() + 2; }
    qreal overscanY() const { return y() / scale() + 2; }
    bool isMirrored() const { return mirrored; }
    qreal seconds() const { return time; }
    /// As writing `time` does, without looking the property up by its name on every frame.
    void setTime(qreal seconds) {
        if (std::exchange(time, seconds) != seconds)
            Q_EMIT timeChanged();
    }

    /// Scrolls the named objects into view, and gives the rectangle around them all with a margin.
    Q_INVOKABLE QRectF bringIntoView(const QStringList& names, qreal margin);

Q_SIGNALS:
    void fitChanged();
    void timeChanged();
    void mirroredChanged();

private:
    static inline Canvas* instance = nullptr;

    qreal density = 1;
    qreal time = 0;
    bool mirrored = false;
};

/// `Ticker`: the game's time in whole steps of a `rate`th of a second, and 0 while it is not `running`. For decorations
/// that change a few times a second: a binding on its `time` is evaluated only when it steps, where one on `Stage.time`
/// would be evaluated on every frame.
class Ticker : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal rate READ rate WRITE setRate)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning)
    Q_PROPERTY(qreal time READ time NOTIFY timeChanged)

public:
    explicit Ticker(QObject* parent = nullptr);

    qreal rate() const { return steps; }
    void setRate(qreal rate);
    bool isRunning() const { return running; }
    void setRunning(bool running);
    qreal time() const { return shown; }

Q_SIGNALS:
    void timeChanged();

private:
    void follow();

    qreal steps = 1;
    bool running = true;
    qreal shown = 0;
};

/// Calls `visit` for `item` and everything below it, parents first.
template <class Visit>
void forEachItem(QQuickItem& item, const Visit& visit) {
    visit(item);
    // Walking a list that is not const would copy it.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        forEachItem(*child, visit);
}

/// The same for what is visible, which is a small part of the scene.
template <class Visit>
void forEachVisibleItem(QQuickItem& item, const Visit& visit) {
    if (!item.isVisible())
        return;
    visit(item);
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children)
        forEachVisibleItem(*child, visit);
}

/// `point`, in the units of `item`, moved to where the layout alone (the positions of the item and of those it lies in,
/// without their scales and turns) puts it on a whole pixel of the window.
QPointF onPixelGrid(const QQuickItem& item, QPointF point);

/// Does now, for what is visible of `item`, the laying out that would otherwise precede the next drawing.
void layOut(QQuickItem& item);

} // namespace desktop
