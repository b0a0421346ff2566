/*
 * Shows short messages one at a time in a banner, through a queue emptied by a single routine.
 */
#include "platform/local/ToastBanner.h"

#include "platform/ArabicShaping.h"
#include "platform/engine/Tween.h"

#include <algorithm>

namespace local {

void ToastBanner::show(const std::string& text, Length length) {
    // A player who taps five times needs to be told once.
    if (text.empty() || std::ranges::find(queue, std::pair(text, length)) != queue.end())
        return;
    queue.emplace_back(text, length);
    // A size of one means the queue was empty, so no routine is running yet.
    if (queue.size() == 1)
        startRoutine(showAll());
}

Routine ToastBanner::showAll() {
    constexpr float fade = 0.2f;
    // Popping comes after the fade-out, so a repeat of the message still on screen is dropped.
    for (; !queue.empty(); queue.pop_front()) {
        view.text.setText(queue.front().first);
        view.text.setRightToLeft(ArabicShaping::isShaped(queue.front().first));
        view.banner.setGroupAlpha(0);
        view.banner.setActive(true);
        Tweens::fadeGroup(view.banner, 1, fade);
        co_await Seconds(queue.front().second == Length::Long ? 3.5 : 2);
        Tweens::fadeGroup(view.banner, 0, fade);
        co_await Seconds(fade);
    }
    view.banner.setActive(false);
}

} // namespace local
