/*
 * Plays a lifeline button's moves as tween sequences and swaps its pictures between the normal and
 * the used look. awake() pairs the original sprites with grey copies, and SetSpritesEnabled()
 * later switches between them. A guarded Play method asks canStart() and then calls an unguarded
 * one, which takes a sequence from beginAnimation() and queues its steps on it. When that sequence
 * completes, its callback sets the used look where wanted and clears isAnimating, so that the
 * guarded methods can start again.
 */
#include "quiz/LifelineButtonsAnimations.h"

#include "quiz/GameEvent.h"
#include "quiz/LifeLineManager.h"

void LifelineButtonsAnimations::awake() {
    listen(GameEvent::GAME_START, &LifelineButtonsAnimations::ResetAnimation);
    for (const Node& part : {view.lifelineIcon, view.backgroundImage}) {
        // A part that fails this test, or has no sprite, gets no entry in looks, so
        // SetSpritesEnabled() never touches it.
        if (!Image::fits(part))
            continue;
        if (const Image image(part); image.sprite())
            looks.push_back({image, image.sprite(), CreateGrayScaleCopyImage(image)});
    }
}

Sprite LifelineButtonsAnimations::CreateGrayScaleCopyImage(const Image& image) {
    Pixels pixels = image ? image.sprite().pixels() : Pixels{};
    // A null image and unreadable pixels both end up here as empty data. The empty sprite returned
    // makes SetSpritesEnabled() dim the picture instead.
    if (pixels.data.empty())
        return {};
    // The weights add up to 1000, so the result stays within 0 to 255. For example, (200, 100, 50)
    // gives 124200 / 1000 = 124 in the three channels.
    for (Pixels::Pixel& pixel : pixels.data)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
    return Sprite::fromPixels(pixels);
}

void LifelineButtonsAnimations::SetSpritesEnabled(bool enabled) const {
    for (const Look& look : looks) {
        // With a grey copy only the sprite changes and alpha is left as it is. Enabling takes the
        // other branch for both kinds of picture, which brings a dimmed one back to alpha 1.
        if (!enabled && look.grayScale) {
            look.image.setSprite(look.grayScale);
        } else {
            look.image.setSprite(look.original);
            look.image.setAlpha(enabled ? 1 : view.disabledAlpha);
        }
    }
}

void LifelineButtonsAnimations::stopAnimations() {
    // The member list is emptied before the first kill, so the loop walks its own list and nothing
    // that runs during a kill can disturb it.
    for (const Sequence& animation : std::exchange(animations, {}))
        animation.kill();
    isAnimating = false;
    for (const Node& part : {view.lifelineIcon, view.backgroundImage}) {
        part.setRotation(0);
        part.setScale(1);
    }
    // The icon's resting height is 0. Its x is kept, because the jump moves only y.
    view.lifelineIcon.setPosition({view.lifelineIcon.position().x, 0});
}

void LifelineButtonsAnimations::ResetAnimation() {
    // Stopping comes first: a sequence still running could otherwise complete later and bring the
    // used look back.
    stopAnimations();
    SetSpritesEnabled(true);
}

bool LifelineButtonsAnimations::canStart() const {
    return !isAnimating && LifeLineManager::Instance->buttonsInteractable;
}

void LifelineButtonsAnimations::PlayRotationAnimation() {
    if (canStart())
        PlayFullAnimation(AnimationType::Rotation);
}

void LifelineButtonsAnimations::PlaySwayAnimation() {
    if (canStart())
        PlayFullAnimation(AnimationType::Sway);
}

void LifelineButtonsAnimations::PlayJumpSquashAnimation() {
    if (canStart())
        PlayFullAnimation(AnimationType::JumpSquash);
}

void LifelineButtonsAnimations::PlayBounceOnlyAnimationWithAlpha() {
    if (canStart())
        PlayBounceOnlyWithAlpha();
}

void LifelineButtonsAnimations::PlayBounceOnlyAnimationWithoutAlpha() {
    if (canStart())
        PlayBounceOnlyWithoutAlpha();
}

void LifelineButtonsAnimations::PlayReminderAnimation() {
    if (canStart())
        PlayBackgroundSwayAnimation();
}

// Marks the button busy and returns a sequence for the caller to fill. With endsUsed, the used
// look appears only once the queued steps have completed.
Sequence LifelineButtonsAnimations::beginAnimation(bool endsUsed) {
    isAnimating = true;
    // Finished sequences are dropped when the next one begins, so the list does not grow with each
    // animation.
    std::erase_if(animations, [](const Sequence& animation) { return !animation.isActive(); });
    return animations.emplace_back(Tweens::sequence(node()).onComplete([this, endsUsed] {
        if (endsUsed)
            SetSpritesEnabled(false);
        isAnimating = false;
    }));
}

void LifelineButtonsAnimations::PlayFullAnimation(AnimationType type) {
    const Sequence steps = beginAnimation(true);
    // The bounce is queued first, so the icon waits for it. With the default times a rotation
    // starts after 0.2 s and ends at 0.7 s.
    PlayBackgroundBounceAnimation(steps);
    switch (type) {
    case AnimationType::Rotation:
        return PlayRotateAnimation(steps);
    case AnimationType::Sway:
        return PlaySwayAnimationSequence(steps, view.lifelineIcon, view.swayAngle);
    case AnimationType::JumpSquash:
        return PlayJumpSquashAnimationSequence(steps);
    }
}

void LifelineButtonsAnimations::PlayBounceOnlyWithAlpha() {
    PlayBackgroundBounceAnimation(beginAnimation(true));
}

void LifelineButtonsAnimations::PlayBounceOnlyWithoutAlpha() {
    PlayBackgroundBounceAnimation(beginAnimation(false));
}

void LifelineButtonsAnimations::PlayBackgroundSwayAnimation() {
    const Node& background = view.backgroundImage;
    // Read before the steps are queued, as the last step must return to this scale and not to the
    // enlarged one.
    const Vec2 rest = background.scale();
    const Sequence steps = beginAnimation(false);
    steps.append(Tweens::scale(background, rest * 1.05f, view.bounceDuration / 2));
    PlaySwayAnimationSequence(steps, background, view.swayAngle / 2);
    steps.append(Tweens::scale(background, rest, view.bounceDuration / 2).ease(Ease::InQuad));
}

void LifelineButtonsAnimations::PlayBackgroundBounceAnimation(const Sequence& steps) const {
    const Node& background = view.backgroundImage;
    // The background must be at its resting scale when this is called, since the scale found here
    // is the one the bounce ends on.
    const Vec2 rest = background.scale();
    steps.append(Tweens::scale(background, rest * view.bounceScale, view.bounceDuration / 2))
        .append(Tweens::scale(background, rest, view.bounceDuration / 2).ease(Ease::InQuad));
}

void LifelineButtonsAnimations::PlayRotateAnimation(const Sequence& steps) const {
    steps.append(Tweens::spin(view.lifelineIcon, -360, view.rotationDuration).ease(Ease::Linear));
}

// Takes twice swayDuration in total. An angle of 15 over 0.3 s goes to 15 in 0.15 s, across to -15
// in 0.3 s and back to 0 in 0.15 s.
void LifelineButtonsAnimations::PlaySwayAnimationSequence(const Sequence& steps, const Node& target,
                                                          float angle) const {
    steps.append(Tweens::rotate(target, angle, view.swayDuration / 2))
        .append(Tweens::rotate(target, -angle, view.swayDuration).ease(Ease::InOutQuad))
        .append(Tweens::rotate(target, 0, view.swayDuration / 2).ease(Ease::InQuad));
}

void LifelineButtonsAnimations::PlayJumpSquashAnimationSequence(const Sequence& steps) const {
    constexpr Vec2 crouched{1.2f, 0.8f};
    constexpr Vec2 atTop{1.3f, 1.1f};
    constexpr float landingDip = 15;
    const Vec2 inFlight{view.jumpScaleX, view.jumpScaleY};
    const float beat = view.jumpDuration / 2;

    const Node& icon = view.lifelineIcon;
    const float ground = icon.position().y;
    const Vec2 rest = icon.scale();
    // Queues one leg of the jump: the scale is joined to the move, so both run together. Heights
    // and shapes are relative to the resting values read above, so legs do not add up.
    const auto stage = [&](float height, Ease moveEase, Vec2 shape, Ease shapeEase, float seconds) {
        steps.append(Tweens::moveY(icon, ground + height, seconds).ease(moveEase))
            .join(Tweens::scale(icon, rest * shape, seconds).ease(shapeEase));
    };
    steps.append(Tweens::scale(icon, rest * crouched, view.prepareDuration));
    // With the defaults the icon passes 25, 50, 25 and -15 above its ground in beats of 0.15 s,
    // then settles at 0. Together with the crouch this takes 1 s.
    stage(view.jumpHeight / 2, Ease::OutQuad, inFlight, Ease::OutQuad, beat);
    stage(view.jumpHeight, Ease::OutExpo, atTop, Ease::OutQuad, beat);
    stage(view.jumpHeight / 2, Ease::InQuad, inFlight, Ease::InQuad, beat);
    stage(-landingDip, Ease::InExpo, crouched, Ease::InExpo, beat);
    stage(0, Ease::OutBack, {1, 1}, Ease::OutBack, view.landingDuration);
}
