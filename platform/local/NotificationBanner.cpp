/*
 * Shows queued notices one at a time on a banner that fades in and leaves after 12 seconds, or
 * sooner when opened or dismissed. show starts the routine only for a notice that finds the queue
 * empty; from then on dismiss starts the next.
 */
#include "platform/local/NotificationBanner.h"

#include "platform/ArabicShaping.h"
#include "platform/Strings.h"
#include "platform/engine/Tween.h"

namespace local {
namespace {

void write(const Text& label, const std::string& text) {
    label.setText(Strings::trim(text));
    // Lines share a direction, and the lines below a shaped one would come out backwards.
    label.setRightToLeft(ArabicShaping::isShaped(text) && !Strings::contains(text, "\n"));
}

} // namespace

void NotificationBanner::show(Notice notice) {
    queue.push_back(std::move(notice));
    if (queue.size() == 1)
        showing = startRoutine(showFirst());
}

void NotificationBanner::open() {
    // The action must run before dismiss, which pops the notice that owns it. Both methods need a
    // notice in the queue.
    queue.front().open();
    dismiss();
}

void NotificationBanner::dismiss() {
    // Otherwise the timer of a notice closed early would go on and dismiss the next one too soon.
    showing.stop();
    queue.pop_front();
    view.banner.setActive(false);
    if (!queue.empty())
        showing = startRoutine(showFirst());
}

Routine NotificationBanner::showFirst() {
    constexpr double readingTime = 12;
    write(view.title, queue.front().title);
    write(view.text, queue.front().text);
    view.picture.setSprite(Sprite::named(queue.front().picture));
    view.banner.setGroupAlpha(0);
    view.banner.setActive(true);
    Tweens::fadeGroup(view.banner, 1, 0.2f);
    co_await Seconds(readingTime);
    dismiss();
}

} // namespace local
