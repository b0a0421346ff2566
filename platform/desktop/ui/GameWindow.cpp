#include "platform/desktop/ui/GameWindow.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ControlItem.h"
#include "platform/desktop/ui/RasterItem.h"
#include "platform/desktop/ui/Reach.h"
#include "platform/engine/Time.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSurfaceFormat>
#include <limits>
#include <malloc.h>

namespace desktop {
namespace {

constexpr std::chrono::milliseconds paintingTime(6);
/// Seconds in which nobody has taken in what the keyboard has just come to: a key pressed meanwhile was meant for what
/// was there before.
constexpr double lookingTime = 0.3;

ControlItem* controlAround(QQuickItem* item) {
    while (item && !qobject_cast<ControlItem*>(item))
        item = item->parentItem();
    return static_cast<ControlItem*>(item);
}

ControlItem* reachableControlAround(const QQuickItem& item) {
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem())
        if (auto* control = qobject_cast<ControlItem*>(around); control && Reach::isReachable(*control))
            return control;
    return nullptr;
}

} // namespace

void GameWindow::prepare(bool headless) {
    qputenv("QSG_RENDER_LOOP", "basic");
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A game that nobody sees has no business with the user's desktop: its notifications, its screen saver.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    // With no graphics processor, OpenGL is an emulation that is slower and far larger than Qt's own.
    const bool chosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (headless || (!chosen && QDir("/dev/dri").isEmpty(QDir::System)))
        qputenv("QT_QUICK_BACKEND", "software");
    // Pictures come and go with every dialog. Handed back to the system each time, their pages cost more to get again
    // than to paint.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    // The game paces its frames itself.
    QSurfaceFormat format;
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

GameWindow::GameWindow() : content(new Canvas(contentItem())) {
    const QSize half = Canvas::units / 2;
    const bool onDesktop = QGuiApplication::platformName() != u"offscreen";
    const QSize room = screen()->availableSize() * 0.92;
    setTitle(QStringLiteral("Corvantiske"));
    connect(this, &QQuickWindow::beforeSynchronizing, [this] {
        if (drawing)
            RasterItem::paintUntil(QDeadlineTimer(paintingTime, Qt::PreciseTimer));
    });
    setMinimumSize(Canvas::units / 4);
    resize(onDesktop && room.height() < half.height() ? half.scaled(room, Qt::KeepAspectRatio) : half);
    content->fitInto(size(), effectiveDevicePixelRatio());
}

void GameWindow::drawFrame() {
    content->fitInto(size(), effectiveDevicePixelRatio());
    content->setTime(Time::now());
    QEvent request(QEvent::UpdateRequest);
    drawing = true;
    QCoreApplication::sendEvent(this, &request);
    drawing = false;
    // A screenshot, or a window that is uncovered, gets everything.
    RasterItem::paintUntil(QDeadlineTimer::Forever);
}

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !drawing)
        return true;
    if (event->type() == QEvent::Close) {
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    }
    return QQuickWindow::event(event);
}

void GameWindow::followPlay() {
    if (!keyboardInUse)
        return;
    noteShown(Clock::get().now());
    // A control that is still coming in, as a dialog that opens does, takes the keyboard once it has come to rest.
    std::map<const ControlItem*, Placement> now;
    std::vector<ControlItem*> atRest;
    ControlItem* next = nullptr;
    for (ControlItem* taker : reachableTakers()) {
        const Placement placement{taker->mapRectToScene(taker->boundingRect()), Reach::shownOpacity(*taker)};
        now.emplace(taker, placement);
        const bool known = std::ranges::find(takersInReach, taker) != takersInReach.end();
        const auto before = placements.find(taker);
        if (!known && (before == placements.end() || before->second != placement))
            continue;
        atRest.push_back(taker);
        if (!known && !next)
            next = taker;
    }
    placements = std::move(now);
    takersInReach = std::move(atRest);

    ControlItem* focused = controlAround(activeFocusItem());
    const bool stays = focused && Reach::isReachable(*focused);
    if (stays) {
        lastFocused = focused;
    } else {
        // Left with it, the toolkit would hand it back as soon as the control is usable again: an answer of the next
        // question, at the place chosen last, before the player has seen that question.
        if (focused)
            dropFocus();
        if (!next && lastFocused)
            next = successorOf(lastFocused);
        lastFocused = nullptr;
    }
    // The player may be on another thing to do already, or typing.
    const bool busy = stays && (focused->takesFocus || qobject_cast<const FieldItem*>(focused));
    if (next && !busy) {
        Reach::reveal(*next);
        next->forceActiveFocus(Qt::TabFocusReason);
        followedAt = Clock::get().now();
    }
}

ControlItem* GameWindow::successorOf(const ControlItem* gone) const {
    // A choice that closed its list sends the keyboard back to the control that opened it.
    if (ControlItem* around = reachableControlAround(*gone); around && around->tabStop)
        return around;
    for (ControlItem* control : ControlItem::all())
        if (control->opensItem() && control->opensItem()->isAncestorOf(gone) && Reach::isReachable(*control))
            return control;
    // Anything else, such as a lifeline once used, to the next thing to do.
    return takersInReach.empty() ? nullptr : takersInReach.front();
}

void GameWindow::noteShown(double arrival) {
    std::map<const ControlItem*, double> now;
    for (const ControlItem* control : ControlItem::all())
        if (control->isVisible() && Reach::isUsable(*control)) {
            const auto before = shownSince.find(control);
            now.emplace(control, before == shownSince.end() ? arrival : before->second);
        }
    shownSince = std::move(now);
}

bool GameWindow::isSeen(const ControlItem& control) const {
    const auto since = shownSince.find(&control);
    return since != shownSince.end() && Clock::get().now() - since->second >= lookingTime;
}

std::vector<ControlItem*> GameWindow::reachableTakers() const {
    layOut(*content);
    std::vector<ControlItem*> found;
    std::ranges::copy_if(ControlItem::all(), std::back_inserter(found), [](const ControlItem* control) {
        return control->takesFocus && Reach::isReachable(*control);
    });
    return found;
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!std::exchange(keyboardInUse, true)) {
        takersInReach = reachableTakers();
        // What was there while the pointer was in use has been seen.
        shownSince.clear();
        noteShown(-std::numeric_limits<double>::infinity());
    }
    if (const ControlItem* focused = controlAround(activeFocusItem()); focused && !Reach::isReachable(*focused))
        dropFocus();
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Back) {
        if (!event->isAutoRepeat())
            pressBack();
        return;
    }
    // Letters typed into a field act on nothing, so the field takes them however soon they come.
    const bool typing = qobject_cast<const FieldItem*>(controlAround(activeFocusItem())) && !event->text().isEmpty() &&
                        event->text().front().isPrint();
    if (!typing && Clock::get().now() - followedAt < lookingTime)
        return;
    event->ignore();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        QQuickWindow::keyPressEvent(event);
    if (event->isAccepted())
        return;
    // A mirrored scene draws its rows from the right, so the arrow that points along the row is Left.
    const bool mirrored = content->isMirrored();
    const int along = mirrored ? Qt::Key_Left : Qt::Key_Right;
    const int against = mirrored ? Qt::Key_Right : Qt::Key_Left;
    if (key == Qt::Key_Tab || key == Qt::Key_Down || key == along)
        moveFocus(1);
    else if (key == Qt::Key_Backtab || key == Qt::Key_Up || key == against)
        moveFocus(-1);
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    keyboardInUse = false;
    const auto* field = qobject_cast<FieldItem*>(controlAround(activeFocusItem()));
    if (!field || !field->contains(field->mapFromScene(event->position())))
        dropFocus();
    QQuickWindow::mousePressEvent(event);
}

void GameWindow::pressBack() {
    const std::vector<ControlItem*> controls = Reach::reachableControls();
    const auto wayOut = std::find_if(controls.rbegin(), controls.rend(), std::mem_fn(&ControlItem::takesBackKey));
    if (wayOut != controls.rend())
        (*wayOut)->activate();
    else
        Q_EMIT backKeyPressed();
}

void GameWindow::moveFocus(int direction) {
    const std::vector<ControlItem*> controls = Reach::tabOrder();
    if (controls.empty())
        return;
    const auto count = std::ssize(controls);
    const auto at = std::ranges::find(controls, controlAround(activeFocusItem())) - controls.begin();
    // From nowhere, the first step goes to the next thing to do, such as the first answer, past the top bar.
    const auto taker = std::ranges::find_if(controls, &ControlItem::takesFocus) - controls.begin();
    const auto start = taker == count ? 0 : taker;
    ControlItem& next = *controls[at == count && direction > 0 ? start : (at + direction + count) % count];
    // With nothing to start from, the step would go into what is just coming, as a dialog that opens.
    if (at == count && !isSeen(next))
        return;
    Reach::reveal(next);
    next.forceActiveFocus(Qt::TabFocusReason);
}

void GameWindow::dropFocus() {
    content->forceActiveFocus();
}

} // namespace desktop
