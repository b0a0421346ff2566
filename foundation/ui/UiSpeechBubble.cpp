/*
 * Shows a tip in one tween sequence: wait, fade in with a small pop, hold, fade out, then switch
 * the panel off. Enabling starts it at once while the stored show count is below its limit, and
 * after a longer wait once the limit is reached. Direct calls to Show bypass the counter but still
 * respect the silencing and blocking checks. The sequence and the routines belong to the bubble's
 * own object, while the panel may be a child that is switched on and off.
 */
#include "foundation/ui/UiSpeechBubble.h"

#include "platform/KeyValueStore.h"
#include "progression/RewardsManager.h"

#include <algorithm>

namespace {

constexpr float hiddenScale = 0.8f;
constexpr float longDelay = 10;

// Searches depth first: the object itself, then each child with its whole subtree before the next
// sibling. An empty Text, which tests as false, means nothing was found.
Text firstTextIn(const Node& node) {
    if (Text::fits(node))
        return Text(node);
    for (const Node& child : node.children())
        if (Text found = firstTextIn(child))
            return found;
    return {};
}

} // namespace

void UiSpeechBubble::awake() {
    if (!view.textField)
        view.textField = firstTextIn(node());
    if (!view.backgroundImage && Graphic::fits(node()))
        view.backgroundImage = Graphic(node());
    if (!view.rectTransform)
        view.rectTransform = node();
    // Later scales are multiples of this one, so it has to be read before play shrinks the object.
    originalScale = node().scale();
    SetAlpha(0);

    // Stops at the first surface that is a button, the bubble's own object before the panel. When
    // both are the same object, the handler is thus registered once.
    for (const Node& surface : {node(), view.rectTransform})
        if (Button::fits(surface))
            return Button(surface).onClick(guarded([this] { OnPointerClick(); }));
}

void UiSpeechBubble::onEnable() {
    if (!view.showOnEnable)
        return;
    // With maxShowCount 3, stored counts 0, 1 and 2 show the tip promptly. At 3 the test fails and
    // showLate waits repeatTime seconds first.
    if (CanShowBubble())
        ShowAndCount();
    else
        startRoutine(showLate());
}

void UiSpeechBubble::onDisable() {
    if (!currentAnimation.isActive())
        return;
    currentAnimation.kill();
    SetAlpha(0);
    node().setScale(originalScale);
    // Left on, the invisible panel would swallow taps when the screen comes back.
    if (view.rectTransform != node())
        view.rectTransform.setActive(false);
}

bool UiSpeechBubble::CanShowBubble() const {
    return !isSilenced() && GetShowCount() < view.maxShowCount;
}

void UiSpeechBubble::ShowAndCount() {
    if (!CanShowBubble())
        return;
    IncrementShowCount();
    Show();
}

void UiSpeechBubble::Show() {
    if (isSilenced() || isBlocked())
        return;
    currentAnimation.kill();
    view.rectTransform.setActive(false);
    // A delay of up to 10 seconds becomes the first step of the sequence. A longer one waits in a
    // routine, which can check for blocking panels again before anything appears.
    if (view.showDelay > longDelay)
        startRoutine(showAfterLongDelay());
    else
        play(view.showDelay);
}

void UiSpeechBubble::Hide() {
    currentAnimation.kill();
    SetAlpha(0);
    node().setScale(originalScale);
    view.rectTransform.setActive(false);
}

void UiSpeechBubble::HideWithAnimation() {
    // With the panel already off there is nothing to fade, so a late call starts no new sequence.
    if (!view.rectTransform.activeInHierarchy())
        return;
    currentAnimation.kill();
    currentAnimation = Tweens::sequence(node());
    appendFadeOut();
}

int UiSpeechBubble::GetShowCount() const {
    return KeyValueStore::get().getInt(counterKey());
}

void UiSpeechBubble::IncrementShowCount() {
    storeShowCount(GetShowCount() + 1);
}

void UiSpeechBubble::ResetShowCount() {
    storeShowCount(0);
}

void UiSpeechBubble::SetAlpha(float alpha) {
    for (const Graphic& graphic :
         std::initializer_list<Graphic>{view.triangleImage, view.textField, view.backgroundImage})
        if (graphic)
            graphic.setAlpha(alpha);
}

Routine UiSpeechBubble::showLate() {
    co_await Seconds(view.repeatTime);
    // Calls Show and not ShowAndCount, so late tips leave the stored count alone.
    Show();
}

Routine UiSpeechBubble::showAfterLongDelay() {
    co_await Seconds(view.showDelay);
    // Another panel may have opened during the long wait, so the check made in Show is repeated.
    if (isBlocked())
        co_return;
    view.rectTransform.setActive(true);
    play(0);
}

// For an original scale of 1 and the default figures, the scale starts at 0.8, overshoots to 1.1,
// settles at 1 and returns to 0.8 during the fade out.
void UiSpeechBubble::play(float delay) {
    SetAlpha(0);
    node().setScale(originalScale * hiddenScale);
    // Show has already done this, but showAfterLongDelay arrives much later, when another sequence
    // may be running.
    currentAnimation.kill();
    currentAnimation =
        Tweens::sequence(node())
            .wait(delay)
            .call([this] { view.rectTransform.setActive(true); })
            .append(fade(0, 1, view.fadeInTime).ease(view.fadeInEase))
            .join(Tweens::scale(node(), originalScale * view.popUpScale, view.scaleTime).ease(view.fadeInEase))
            .append(Tweens::scale(node(), originalScale, view.scaleTime * 0.5f).ease(Ease::OutBack))
            .wait(view.showDuration);
    appendFadeOut();
}

// Extends the sequence in currentAnimation, so the caller must have put a new one there first.
// Both the timed ending and HideWithAnimation finish through here.
void UiSpeechBubble::appendFadeOut() {
    currentAnimation.append(fade(1, 0, view.fadeOutTime).ease(view.fadeOutEase))
        .join(Tweens::scale(node(), originalScale * hiddenScale, view.fadeOutTime).ease(view.fadeOutEase))
        .onComplete([this] { view.rectTransform.setActive(false); });
}

Tween UiSpeechBubble::fade(float from, float to, float seconds) {
    return Tweens::value(node(), from, to, seconds, [this](float alpha) { SetAlpha(alpha); });
}

bool UiSpeechBubble::isSilenced() const {
    // The neverShow setting takes effect only while a RewardsManager instance exists.
    return view.neverShow && RewardsManager::Instance;
}

bool UiSpeechBubble::isBlocked() const {
    // Empty entries in the list are skipped; one visible panel is enough to block the tip.
    return std::ranges::any_of(view.otherUiToBlokShowQuickTip,
                               [](const Node& other) { return other && other.activeInHierarchy(); });
}

std::string UiSpeechBubble::counterKey() const {
    // The default id gives SpeechBubble_bubble_default_ShowCount. Bubbles with the same id share
    // one counter, and changing this format would leave the stored counts behind.
    return "SpeechBubble_" + view.bubbleId + "_ShowCount";
}

void UiSpeechBubble::storeShowCount(int count) {
    KeyValueStore::get().setInt(counterKey(), count);
    KeyValueStore::get().flush();
}
