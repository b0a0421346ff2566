/*
 * Turns pointer and key events into taps, toggles, slider values and field text. A press only
 * marks the control; the tap counts on release, through the virtual activate(), which the keys and
 * the window's back key call too. Sliders and toggles change through setters that signal real
 * changes only, and tell the scene of the player's own changes separately. Field text passes
 * through the cutting functions at the end before it is kept.
 */
#include "platform/desktop/ui/ControlItem.h"

#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/Reach.h"

#include <QCursor>
#include <QTextBoundaryFinder>
#include <cmath>

namespace desktop {

BlockerItem::BlockerItem(QQuickItem* parent) : QQuickItem(parent) {
    // Accepting the buttons brings presses here, and the empty handlers leave them accepted, so
    // they go no further.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setCursor(Qt::ArrowCursor);
}

namespace {

std::vector<ControlItem*> made;

} // namespace

ControlItem::ControlItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

ControlItem::~ControlItem() {
    std::erase(made, this);
}

const std::vector<ControlItem*>& ControlItem::all() {
    return made;
}

void ControlItem::setTabAfter(QQuickItem* item) {
    if (std::exchange(tabAfter, item) != item)
        Q_EMIT tabAfterChanged();
}

void ControlItem::componentComplete() {
    QQuickItem::componentComplete();
    // Listed only once QML has completed it, with its properties set. The destructor takes it out
    // again, so the list holds no dangling pointers.
    made.push_back(this);
}

void ControlItem::activate() {
    Q_EMIT clicked();
}

void ControlItem::mousePressEvent(QMouseEvent* event) {
    // A control that is shown but not usable still takes the press, or it would fall through to
    // what lies behind.
    event->setAccepted(Reach::isShown(*this));
    // Written as a property so that pressedChanged is emitted, which a plain assignment would not
    // do.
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
    // The grab can be lost without a release, as when a list starts to scroll; the press then ends
    // without a tap.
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
    // A held key is accepted on each repeat but acts once.
    if (event->isAccepted() && !event->isAutoRepeat())
        activate();
}

void ToggleItem::activate() {
    // Changed before the base class emits clicked(), whose listeners thus read the new state.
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
    // NaN passes through the clamp and equals nothing, itself included, so it would count as a
    // change each time.
    if (std::isnan(wanted) || std::exchange(value, wanted) == wanted)
        return;
    Q_EMIT valueChanged();
    if (notify)
        Q_EMIT moved(wanted);
}

void SliderItem::mousePressEvent(QMouseEvent* event) {
    ControlItem::mousePressEvent(event);
    // Keeps a scrolling parent from taking over the drag.
    setKeepMouseGrab(isPressed());
    mouseMoveEvent(event);
}

void SliderItem::mouseMoveEvent(QMouseEvent* event) {
    // With a range of 0 to 10, an inset of 20 and a width of 240, x = 70 gives 10 * 50 / 200 =
    // 2.5, or 3 in whole numbers. Beyond the track, the clamp holds it at the end.
    if (isPressed())
        setValue(from + (to - from) * (event->position().x() - inset) / (width() - 2 * inset), true);
}

void SliderItem::keyPressEvent(QKeyEvent* event) {
    const int rightwards = (event->key() == Qt::Key_Right) - (event->key() == Qt::Key_Left);
    const int direction = Canvas::current().isMirrored() ? -rightwards : rightwards;
    // Accepted even at the end of the range, so that the arrow does not move the focus to another
    // control.
    event->setAccepted(direction != 0);
    setValue(value + direction * (wholeNumbers ? 1 : (to - from) / 10), true);
}

FieldItem::FieldItem(QQuickItem* parent) : ControlItem(parent) {
    setFlag(ItemIsFocusScope);
}

void FieldItem::setText(const QString& wanted) {
    const QString kept = cutInsertion(text, wanted, maximumLength);
    if (kept == text && kept == wanted)
        return;
    text = kept;
    // Also when only the wanted text was cut, so that the input shows what is kept.
    Q_EMIT textChanged();
}

namespace {

qsizetype codePoints(QStringView text) {
    return text.toUcs4().size();
}

} // namespace

QString cutToLength(const QString& text, int characters) {
    // UTF-16 units are never fewer than code points, so a text this short fits without counting.
    if (text.size() <= characters)
        return text;
    // Counted in code points, as the game counts them.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype counted = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        counted += codePoints(QStringView(text).sliced(kept, end - kept));
        // With a limit of 3, "ab" and an "e" with a combining accent count 1, 2, 4, so "ab" is
        // kept.
        if (counted > characters)
            break;
        kept = end;
    }
    return text.left(kept);
}

QString cutInsertion(const QString& before, const QString& after, int characters) {
    if (after.size() <= characters)
        return after;
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // Bounded by what the head left over, so that no character is counted in both ends.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // Both ends of the new part lie between two code points.
    if (head > 0 && after[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate())
        --tail;

    const QStringView kept(after);
    const qsizetype room = characters - codePoints(kept.first(head)) - codePoints(kept.last(tail));
    // The ends alone exceed the limit, as when it was lowered after the text was set.
    if (room < 0)
        return cutToLength(after, characters);
    const QString inserted = after.sliced(head, after.size() - head - tail);
    // "abcd" turned into "abXYcd" with a limit of 5 has head 2, tail 2 and room 1, which gives
    // "abXcd".
    return after.first(head) + cutToLength(inserted, static_cast<int>(room)) + after.last(tail);
}

} // namespace desktop
