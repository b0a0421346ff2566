#pragma once

#include "platform/DragArea.h"

#include <QQuickItem>

namespace desktop {

/// `DragSurface`: reports the drags that start on it.
class DragItem : public QQuickItem {
    Q_OBJECT

public:
    explicit DragItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void dragged(DragArea::Phase phase, Vec2 delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { mouseUngrabEvent(); }
    void mouseUngrabEvent() override;

private:
    /// In the window, since the drag moves this very item.
    QPointF last;
    bool dragging = false;
};

} // namespace desktop
