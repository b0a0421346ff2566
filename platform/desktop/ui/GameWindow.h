#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <map>

namespace desktop {

class Canvas;
class ControlItem;

/// The portrait window. It draws when the frame loop says so, and lets the keyboard reach only what the pointer could.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    /// Settles how Qt renders. Call it before the Qt application is made.
    static void prepare(bool headless);

    GameWindow();

    Canvas& canvas() { return *content; }
    void drawFrame();
    /// While the keyboard is in use, hands it to the next thing to do once that comes within reach.
    void followPlay();

Q_SIGNALS:
    void backKeyPressed();
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// Where a control lies on the screen, and how plainly it shows.
    struct Placement {
        QRectF area;
        qreal opacity = 0;
        bool operator==(const Placement&) const = default;
    };

    void pressBack();
    void moveFocus(int direction);
    void dropFocus();
    std::vector<ControlItem*> reachableTakers() const;
    /// Brings `shownSince` up to date, with `arrival` for the controls that have come.
    void noteShown(double arrival);
    /// Shown long enough to have been taken in.
    bool isSeen(const ControlItem& control) const;
    /// The control that hands the keyboard on when `gone`, which had it, is no longer within reach.
    ControlItem* successorOf(const ControlItem* gone) const;

    Canvas* content;
    bool drawing = false;
    /// From a key until the next press of the pointer.
    bool keyboardInUse = false;
    /// Of the controls that take the keyboard, those that have come to rest within reach. Only compared, never
    /// followed: a control may have gone since.
    std::vector<ControlItem*> takersInReach;
    /// Where each of those within reach was in the last frame, to tell the ones that are still on their way in.
    std::map<const ControlItem*, Placement> placements;
    QPointer<ControlItem> lastFocused;
    /// Since when each control that can be used has been shown, in real time. Only compared, never followed.
    std::map<const ControlItem*, double> shownSince;
    /// When the keyboard last went somewhere by itself, in real time.
    double followedAt = -1e9;
};

} // namespace desktop
