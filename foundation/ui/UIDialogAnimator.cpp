/*
 * Runs one tween sequence at a time that moves or scales the dialog's panel and fades the backdrop
 * beside it. Each public entry first finishes whatever is running, so a new show or hide starts
 * from a settled state and not from the middle of a movement. Shows then switch the objects on,
 * return the panel to rest and displace it to its starting pose; hides start at rest and may
 * switch the object off at the end. The rest position is read once in awake, and all slides are
 * measured from it.
 */
#include "foundation/ui/UIDialogAnimator.h"

#include "foundation/ui/SafeAreaAdjust.h"
#include "platform/PlatformLog.h"

namespace {

using AnimationType = UIDialogAnimator::AnimationType;

/// The side that a slide comes from and leaves towards.
Vec2 sideOf(AnimationType type) {
    // Unit directions with y pointing up, to be multiplied by slideDistance. Scale has no side and
    // lands in the default; both callers deal with it before they ask.
    switch (type) {
    case AnimationType::SlideFromTop:
        return {0, 1};
    case AnimationType::SlideFromBottom:
        return {0, -1};
    case AnimationType::SlideFromLeft:
        return {-1, 0};
    case AnimationType::SlideFromRight:
        return {1, 0};
    default:
        return {};
    }
}

} // namespace

void UIDialogAnimator::awake() {
    if (auto* fitter = node().component<SafeAreaAdjust>())
        fitter->AdjustSafeArea();
    // Read after the safe area adjustment, so that a shift made there belongs to the rest
    // position. Reading it later could catch the panel in the middle of a slide.
    originalPosition = panel().position();
    if (view.backgroundImage) {
        view.backgroundImage.setAlpha(view.backgroundMaxAlpha);
        view.backgroundImage.setActive(true);
    }
}

void UIDialogAnimator::onDestroy() {
    KillAnimation();
}

void UIDialogAnimator::Show() {
    KillAnimation();
    switchOn();
    // The last hide may have used the other kind of animation. After a slide out, a show by scale
    // would otherwise grow the panel at its outside position.
    putAtRest();
    SetInitialShowState(view.showAnimationType);
    if (!panel().activeInHierarchy()) {
        // The dialog's own switches are on by now, so an inactive parent is what remains. The
        // final state is set at once, ready for when the parent is activated.
        PlatformLog::warning("UIDialogAnimator: Діалог не активний в ієрархії, анімація не запускається");
        ShowInstantly();
        return;
    }

    hiding = false;
    currentAnimation = Tweens::sequence(node());
    currentAnimation.append(view.showAnimationType == AnimationType::Scale ? AnimateShowScale() : AnimateShowSlide());
    if (const Graphic& backdrop = view.backgroundImage) {
        backdrop.setActive(true);
        backdrop.setAlpha(0);
        currentAnimation.join(Tweens::fade(backdrop, view.backgroundMaxAlpha, view.showDuration).ease(Ease::OutQuad));
    }
}

void UIDialogAnimator::Hide() {
    // Completing an earlier hide also runs its callback. With deactivateAfterHide on, that
    // switches the object off, so a second Hide merely ends the first and returns below.
    KillAnimation();
    if (!isSwitchedOn())
        return;
    putAtRest();
    node().setTakesInput(false);

    hiding = true;
    currentAnimation = Tweens::sequence(node());
    currentAnimation.append(view.hideAnimationType == AnimationType::Scale
                                ? AnimateHideScale()
                                : AnimateHideSlide(sideOf(view.hideAnimationType)));
    if (view.backgroundImage)
        currentAnimation.join(Tweens::fade(view.backgroundImage, 0, view.hideDuration).ease(Ease::InQuad));
    currentAnimation.onComplete([this] {
        if (view.deactivateAfterHide)
            switchOff();
    });
}

void UIDialogAnimator::ShowInstantly() {
    KillAnimation();
    switchOn();
    putAtRest();
    if (view.backgroundImage) {
        view.backgroundImage.setAlpha(view.backgroundMaxAlpha);
        view.backgroundImage.setActive(true);
    }
}

void UIDialogAnimator::HideInstantly() {
    KillAnimation();
    // The scale stays 0 until putAtRest restores it in the next Show or ShowInstantly.
    panel().setScale(0);
    if (view.backgroundImage)
        view.backgroundImage.setAlpha(0);
    if (view.deactivateAfterHide) {
        panel().setActive(false);
        switchOff();
    }
}

void UIDialogAnimator::KillAnimation() {
    // The member is emptied before the sequence completes, so a callback that runs during
    // completion already finds no current animation.
    std::exchange(currentAnimation, {}).complete();
}

bool UIDialogAnimator::isSwitchedOn() const {
    // Looks at the objects' own switches and not at their parents', so a dialog under an inactive
    // screen still counts as on.
    return node().activeSelf() && panel().activeSelf();
}

void UIDialogAnimator::switchOn() {
    // The holder too: finishing a running hide has just deactivated it.
    panel().setActive(true);
    node().setActive(true);
    node().setTakesInput(true);
}

void UIDialogAnimator::switchOff() {
    // Completion can also be forced from onDestroy, so the object is tested before it is touched.
    if (!node())
        return;
    node().setActive(false);
    // Undoes the input lock that Hide set, so that the object is not still locked when something
    // else activates it.
    node().setTakesInput(true);
}

void UIDialogAnimator::putAtRest() {
    panel().setScale(1);
    panel().setPosition(originalPosition);
}

void UIDialogAnimator::SetInitialShowState(AnimationType type) {
    if (!panel().activeInHierarchy())
        PlatformLog::warning("UIDialogAnimator: Встановлення початкового стану для неактивного об'єкта");
    else if (type == AnimationType::Scale)
        panel().setScale(0);
    else
        panel().setPosition(originalPosition + sideOf(type) * view.slideDistance);
}

Tween UIDialogAnimator::AnimateShowScale() {
    return Tweens::scale(panel(), 1, view.showDuration).ease(Ease::OutBack);
}

Tween UIDialogAnimator::AnimateShowSlide() {
    return Tweens::move(panel(), originalPosition, view.showDuration).ease(Ease::OutBack);
}

Tween UIDialogAnimator::AnimateHideScale() {
    return Tweens::scale(panel(), 0, view.hideDuration).ease(Ease::InBack);
}

Tween UIDialogAnimator::AnimateHideSlide(Vec2 direction) {
    // With a rest position of (10, 20), a distance of 200 and the left side, the panel ends at
    // (-190, 20).
    const Vec2 outside = originalPosition + direction * view.slideDistance;
    return Tweens::move(panel(), outside, view.hideDuration).ease(Ease::InBack);
}
