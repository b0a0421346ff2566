#pragma once

#include <QQuickWindow>

namespace desktop {

class Canvas;

/// The portrait window. It draws when the frame loop says so, and lets the keyboard reach only what the pointer could.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    /// Settles how Qt renders. Call it before the Qt application is made.
    static void prepare(bool headless);

    GameWindow();

    Canvas& canvas() { return *content; }
    void drawFrame();

Q_SIGNALS:
    void backKeyPressed();
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void pressBack();
    void moveFocus(int direction);
    void dropFocus();

    Canvas* content;
    bool drawing = false;
};

} // namespace desktop
