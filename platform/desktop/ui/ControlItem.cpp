#include "platform/desktop/ui/ControlItem.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/Reach.h"

#include <QCursor>
#include <QTextBoundaryFinder>
#include <cmath>

namespace desktop {

BlockerItem::BlockerItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setCursor(Qt::ArrowCursor);
}

ControlItem::ControlItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void ControlItem::activate() {
    Q_EMIT clicked();
}

void ControlItem::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(Reach::isShown(*this));
    setProperty("pressed", Reach::isUsable(*this));
}

void ControlItem::mouseReleaseEvent(QMouseEvent* event) {
    // A dialog may have opened over it, or begun to close around it, since the press.
    const bool tapped = pressed && contains(event->position()) && Reach::isUsable(*this) && !Reach::isBlocked(*this);
    setProperty("pressed", false);
    if (tapped)
        activate();
}

void ControlItem::mouseUngrabEvent() {
    setProperty("pressed", false);
}

void ControlItem::hoverEnterEvent(QHoverEvent*) {
    setProperty("hovered", true);
}

void ControlItem::hoverLeaveEvent(QHoverEvent*) {
    setProperty("hovered", false);
}

void ControlItem::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
    if (event->isAccepted() && !event->isAutoRepeat())
        activate();
}

void ToggleItem::activate() {
    setChecked(!checked, true);
    ControlItem::activate();
}

void ToggleItem::setChecked(bool on, bool notify) {
    if (std::exchange(checked, on) == on)
        return;
    Q_EMIT checkedChanged();
    if (notify)
        Q_EMIT toggled(on);
}

void SliderItem::setValue(qreal wanted, bool notify) {
    wanted = std::clamp(wholeNumbers ? std::round(wanted) : wanted, from, to);
    if (std::isnan(wanted) || std::exchange(value, wanted) == wanted)
        return;
    Q_EMIT valueChanged();
    if (notify)
        Q_EMIT moved(wanted);
}

void SliderItem::mousePressEvent(QMouseEvent* event) {
    ControlItem::mousePressEvent(event);
    setKeepMouseGrab(isPressed());
    mouseMoveEvent(event);
}

void SliderItem::mouseMoveEvent(QMouseEvent* event) {
    if (isPressed())
        setValue(from + (to - from) * (event->position().x() - inset) / (width() - 2 * inset), true);
}

void SliderItem::keyPressEvent(QKeyEvent* event) {
    const int rightwards = (event->key() == Qt::Key_Right) - (event->key() == Qt::Key_Left);
    const int direction = Canvas::current().isMirrored() ? -rightwards : rightwards;
    event->setAccepted(direction != 0);
    setValue(value + direction * (wholeNumbers ? 1 : (to - from) / 10), true);
}

FieldItem::FieldItem(QQuickItem* parent) : ControlItem(parent) {
    setFlag(ItemIsFocusScope);
}

void FieldItem::setText(const QString& wanted) {
    const QString kept = cutToLength(wanted, maximumLength);
    if (kept == text && kept == wanted)
        return;
    text = kept;
    // Also when only the wanted text was cut, so that the input shows what is kept.
    Q_EMIT textChanged();
}

QString cutToLength(const QString& text, int characters) {
    if (text.size() <= characters)
        return text;
    // Counted in code points, as the game counts them.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype counted = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        counted += QStringView(text).sliced(kept, end - kept).toUcs4().size();
        if (counted > characters)
            break;
        kept = end;
    }
    return text.left(kept);
}

} // namespace desktop
