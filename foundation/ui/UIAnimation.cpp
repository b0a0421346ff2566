/*
 * Plays one of ten animations on its node, some looping and some running once. Enabling starts a
 * delay, after which PlayAnimation saves the node's original values if that hasn't been done,
 * drops the old sequence and calls the method for the chosen type. That method sets a starting
 * pose and builds a new sequence, with scale, position and size measured from the saved originals.
 * At most one sequence is held at a time, so the old one must be dropped before another is built.
 * Disabling cancels the delay and the sequence.
 */
#include "foundation/ui/UIAnimation.h"

#include "platform/PlatformLog.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

// How far below its resting height a jump dips before it settles.
constexpr float landingDip = 15;
constexpr float pauseBetweenBeats = 0.1f;

float clampAlpha(float alpha) {
    return std::clamp(alpha, 0.f, 1.f);
}

std::string describe(Vec2 value) {
    return Strings::format("({0}, {1})", value.x, value.y);
}

} // namespace

void UIAnimation::onEnable() {
    // Kept so that onDisable can cancel a delay that is still running.
    pendingStart = startRoutine(DelayedPlayAnimation());
}

void UIAnimation::start() {
    // The delay may or may not have run out by now. The flag lets whichever comes first save the
    // values, so a pose from the middle of an animation isn't taken for the original.
    if (!valuesInitialized)
        SaveOriginalValues();
}

void UIAnimation::onDisable() {
    // The delayed start goes first, so that it can't build a new sequence on a disabled object.
    pendingStart.stop();
    dropSequence();
    Tweens::kill(node());

    // Types that grow or fade in are left at their starting pose, so the finished look doesn't
    // show during the delay after the next enable. The colour pulse gets the graphic's own colour
    // back, because its next run saves whatever colour it finds.
    if (animationType == AnimationType::ScaleZeroToOne)
        node().setScale(0);
    else if (animationType == AnimationType::FadeZeroToOne)
        setAlpha(0);
    else if (animationType == AnimationType::FadeRangeLoop)
        setAlpha(fadeRangeAnimationSettings.minAlpha);
    else if (animationType == AnimationType::ColorLerp && originalColor)
        Graphic(node()).setColor(*originalColor);
}

Routine UIAnimation::DelayedPlayAnimation() {
    co_await Seconds(initialDelaySettings.GetDelay());
    PlayAnimation();
}

void UIAnimation::SaveOriginalValues() {
    originalScale = node().scale();
    // Scale targets are multiples of this value, so with a zero the node would stay flat. One zero
    // axis replaces both: (0, 2) becomes (1, 1).
    if (originalScale.x == 0 || originalScale.y == 0) {
        warn("UIAnimation: Original scale is zero, using (1, 1) instead");
        originalScale = {1, 1};
    }
    originalPosition = node().position();
    originalSize = node().size();
    valuesInitialized = true;
    if (!disableLogs)
        PlatformLog::info(Strings::format("UIAnimation: Original values saved - Scale: {0}, Position: {1}, Size: {2}",
                                          describe(originalScale), describe(originalPosition), describe(originalSize)));
}

void UIAnimation::PlayAnimation() {
    if (!valuesInitialized)
        SaveOriginalValues();
    // Comes before the autoStartAnimation test, so with that switched off a call still ends the
    // running sequence but starts nothing.
    dropSequence();
    if (!autoStartAnimation)
        return;

    switch (animationType) {
    case AnimationType::PopUpAndRotate:
        return PlayPopUpAnimation();
    case AnimationType::CircularRotation:
        return PlayCircularAnimation();
    case AnimationType::SimpleRotation:
        return PlaySimpleRotationAnimation();
    case AnimationType::SimplePopUp:
        return PlaySimplePopUpAnimation();
    case AnimationType::JumpSquash:
        return PlayJumpSquashAnimation();
    case AnimationType::Heartbeat:
        return PlayHeartbeatAnimation();
    case AnimationType::ScaleZeroToOne:
        return PlayScaleZeroToOneAnimation();
    case AnimationType::FadeZeroToOne:
        return PlayFadeZeroToOneAnimation();
    case AnimationType::FadeRangeLoop:
        return PlayFadeRangeLoopAnimation();
    case AnimationType::ColorLerp:
        return PlayColorLerpAnimation();
    }
    // Reached only by a value outside the cases above, since each of them returns.
    warn("UIAnimation: Unknown animation type!");
}

// Needs a held sequence, so a second call in a row leaves the node alone. A run that has finished
// by itself is still held, and stopping it restores the originals too.
void UIAnimation::StopAnimation() {
    if (!animationSequence)
        return;
    dropSequence();
    node().setScale(originalScale);
    node().setPosition(originalPosition);
    // Only the jump changes the size; any other object's size is the layout's to keep.
    if (animationType == AnimationType::JumpSquash)
        node().setSize(originalSize);
}

// Takes the two in either order: 0.8 and 0.2 give a range from 0.2 to 0.8. A loop already playing
// keeps its old range, as the settings are read when the sequence is built.
void UIAnimation::SetFadeRange(float minAlpha, float maxAlpha) {
    fadeRangeAnimationSettings.minAlpha = clampAlpha(std::min(minAlpha, maxAlpha));
    fadeRangeAnimationSettings.maxAlpha = clampAlpha(std::max(minAlpha, maxAlpha));
}

void UIAnimation::SetFadeRangeMaxAlpha(float maxAlpha) {
    FadeRangeAnimationSettings& range = fadeRangeAnimationSettings;
    range.maxAlpha = clampAlpha(maxAlpha);
    // A top below the bottom pulls the bottom down with it: 0.3 to 0.9 with a new top of 0.2
    // becomes 0.2 to 0.2.
    range.minAlpha = std::min(range.minAlpha, range.maxAlpha);
}

void UIAnimation::SetMinFadeRange(float minAlpha) {
    // May end up above the maximum; PlayFadeRangeLoopAnimation sorts the two before using them.
    fadeRangeAnimationSettings.minAlpha = clampAlpha(minAlpha);
}

void UIAnimation::SetFadeTargetAlpha(float target) {
    fadeAnimationSettings.targetAlpha = clampAlpha(target);
}

void UIAnimation::PlayPopUpAnimation() {
    const PopUpSettings& pop = popUpSettings;
    node().setRotation(0);
    node().setScale(originalScale);
    // The middle turn goes from one side to the other, twice the angle of its neighbours, and so
    // gets twice their time. The steps end at rotation 0 and factor 1, where they began, so the
    // loop has no jump.
    newSequence()
        .append(scaleTo(pop.scaleMultiplier, pop.scaleDuration).ease(Ease::OutBack))
        .append(Tweens::rotate(node(), pop.rotationAngle, pop.rotationDuration).ease(Ease::OutQuad))
        .append(Tweens::rotate(node(), -pop.rotationAngle, 2 * pop.rotationDuration).ease(Ease::InOutQuad))
        .append(Tweens::rotate(node(), 0, pop.rotationDuration).ease(Ease::InQuad))
        .append(scaleTo(1, pop.scaleDuration).ease(Ease::InOutQuad))
        .wait(pop.GetInterval())
        .loop();
}

void UIAnimation::PlayCircularAnimation() {
    const float angle = circularSettings.clockwise ? 360 : -360;
    // Linear easing keeps the speed even across the point where the loop starts over.
    newSequence().append(Tweens::spin(node(), angle, circularSettings.GetDuration()).ease(Ease::Linear)).loop();
}

void UIAnimation::PlaySimpleRotationAnimation() {
    const SimpleRotationSettings& rock = simpleRotationSettings;
    // Starts at the side where the sequence ends, so the loop joins up: an angle of 10 goes from
    // 10 to -10 and back. The duration is for one swing, half of the whole cycle.
    node().setRotation(rock.rotationAngle);
    newSequence()
        .append(Tweens::rotate(node(), -rock.rotationAngle, rock.GetDuration()).ease(Ease::InOutSine))
        .append(Tweens::rotate(node(), rock.rotationAngle, rock.GetDuration()).ease(Ease::InOutSine))
        .loop();
}

void UIAnimation::PlaySimplePopUpAnimation() {
    // Shares its settings with the version that rotates, so a change to them affects both.
    const PopUpSettings& pop = popUpSettings;
    node().setRotation(0);
    node().setScale(originalScale);
    newSequence()
        .append(scaleTo(pop.scaleMultiplier, pop.scaleDuration).ease(Ease::OutBack))
        .append(scaleTo(1, pop.scaleDuration).ease(Ease::OutQuad))
        .wait(pop.GetInterval())
        .loop();
}

void UIAnimation::PlayJumpSquashAnimation() {
    const JumpSquashSettings& jump = jumpSquashSettings;
    const float height = jump.GetJumpHeight();
    // Four steps of this length carry the node up to half height, to the top, back to half height
    // and into the dip. The flight therefore takes twice jumpDuration: 0.4 gives 0.8 seconds.
    const float half = jump.jumpDuration / 2;
    const Vec2 stretched{jump.jumpScaleX, jump.jumpScaleY};
    const auto lift = [this](float by, float seconds) {
        // Heights are counted from the saved position, not the current one, so repeated jumps
        // don't drift.
        return Tweens::moveY(node(), originalPosition.y + by, seconds);
    };
    const auto shape = [this](Vec2 by, float seconds) { return Tweens::resize(node(), originalSize * by, seconds); };

    // A sequence that was killed can leave the node in mid-air and squashed, so both are put back
    // first.
    node().setPosition(originalPosition);
    node().setSize(originalSize);
    newSequence()
        .append(shape({jump.prepareScaleX, jump.prepareScaleY}, jump.prepareDuration).ease(Ease::OutBack))
        .append(lift(height / 2, half).ease(Ease::OutQuad))
        .join(shape(stretched, half).ease(Ease::OutQuad))
        .append(lift(height, half).ease(Ease::OutExpo))
        .join(shape(stretched, half).ease(Ease::OutQuad))
        .append(lift(height / 2, half).ease(Ease::InQuad))
        .join(shape(stretched, half).ease(Ease::InQuad))
        .append(lift(-landingDip, half).ease(Ease::InExpo))
        .join(shape({jump.landingScaleX, jump.landingScaleY}, half).ease(Ease::InExpo))
        .append(lift(0, jump.landingDuration).ease(Ease::OutBack))
        .join(shape({1, 1}, jump.landingDuration).ease(Ease::OutBack))
        .wait(jump.GetInterval())
        .loop();
}

void UIAnimation::PlayHeartbeatAnimation() {
    const HeartbeatSettings& heart = heartbeatSettings;
    const Sequence beats = newSequence();
    for (int beat = 1; beat <= heart.beatsCount; ++beat) {
        beats.append(scaleTo(heart.scaleFactor, heart.beatDuration / 2)).append(scaleTo(1, heart.beatDuration / 2));
        // The short pause stands only between beats, and the interval follows the last one. Two
        // beats of 0.3 seconds take 0.3 + 0.1 + 0.3 = 0.7 before the interval.
        if (beat < heart.beatsCount)
            beats.wait(pauseBetweenBeats);
    }
    beats.wait(heart.GetInterval()).loop();
}

// Runs once, without a loop. It ends at the original scale, or at zero after a wait if
// returnToZero is set.
void UIAnimation::PlayScaleZeroToOneAnimation() {
    const ScaleAnimationSettings& grow = scaleAnimationSettings;
    node().setScale(0);
    const Sequence steps = newSequence().append(scaleTo(1, grow.scaleDuration).ease(Ease::OutBack));
    if (grow.returnToZero)
        steps.wait(grow.GetDelay()).append(scaleTo(0, grow.returnDuration).ease(Ease::InBack));
}

// Runs once like the scale version, but ends at targetAlpha, which needn't be 1.
void UIAnimation::PlayFadeZeroToOneAnimation() {
    const FadeAnimationSettings& fade = fadeAnimationSettings;
    setAlpha(0);
    const Sequence steps = newSequence().append(fadeTo(fade.targetAlpha, fade.fadeDuration).ease(Ease::OutQuad));
    if (fade.returnToZero)
        steps.wait(fade.GetDelay()).append(fadeTo(0, fade.returnDuration).ease(Ease::InQuad));
}

void UIAnimation::PlayFadeRangeLoopAnimation() {
    const FadeRangeAnimationSettings& range = fadeRangeAnimationSettings;
    // Sorted and clamped again here, because the setters can leave the minimum above the maximum.
    const float low = clampAlpha(std::min(range.minAlpha, range.maxAlpha));
    float high = clampAlpha(std::max(range.minAlpha, range.maxAlpha));
    // Ends that are equal or nearly so are spread apart: 0.5 and 0.5 fade between 0.5 and 0.51.
    // Equality has a test of its own because with both at 0 the relative test compares 0 with 0
    // and fails.
    if (high == low || high - low < high * 1e-6f)
        high = clampAlpha(low + 0.01f);

    setAlpha(low);
    newSequence()
        .append(fadeTo(high, range.fadeUpDuration).ease(Ease::OutSine))
        .wait(range.holdAtMax)
        .append(fadeTo(low, range.fadeDownDuration).ease(Ease::InSine))
        .wait(range.holdAtMin)
        .loop();
}

void UIAnimation::PlayColorLerpAnimation() {
    if (!Graphic::fits(node()))
        return warn("UIAnimation: Для анімації кольору потрібен компонент Graphic");

    const ColorLerpSettings& pulse = colorLerpSettings;
    const Graphic targetGraphic(node());
    // Has to be read before colorA is set; onDisable puts it back.
    originalColor = targetGraphic.color();
    targetGraphic.setColor(pulse.colorA);
    newSequence()
        .append(Tweens::color(targetGraphic, pulse.colorB, pulse.toColorBDuration).ease(pulse.easeToB))
        .wait(pulse.holdAtB)
        .append(Tweens::color(targetGraphic, pulse.colorA, pulse.toColorADuration).ease(pulse.easeToA))
        .wait(pulse.holdAtA)
        .loop();
}

Sequence UIAnimation::newSequence() {
    // Replaces the held handle without killing its sequence, so dropSequence must have run before.
    // PlayAnimation sees to that.
    return animationSequence.emplace(Tweens::sequence(node()));
}

void UIAnimation::dropSequence() {
    if (animationSequence)
        animationSequence->kill();
    // An empty handle also tells StopAnimation that there is nothing to undo.
    animationSequence.reset();
}

// The factor applies to the original scale, not the current one: an original of 2 with a factor of
// 1.2 goes to 2.4, and a factor of 1 leads back to rest.
Tween UIAnimation::scaleTo(float factor, float seconds) const {
    return Tweens::scale(node(), originalScale * factor, seconds);
}

Tween UIAnimation::fadeTo(float alpha, float seconds) const {
    // Makes the same choice as setAlpha between the graphic and the group. If they differed, the
    // starting alpha would be set on one and the fade run on the other.
    return Graphic::fits(node()) ? Tweens::fade(Graphic(node()), alpha, seconds)
                                 : Tweens::fadeGroup(node(), alpha, seconds);
}

void UIAnimation::setAlpha(float alpha) const {
    if (Graphic::fits(node()))
        Graphic(node()).setAlpha(alpha);
    else
        node().setGroupAlpha(alpha);
}

void UIAnimation::warn(std::string_view message) const {
    if (!disableLogs)
        PlatformLog::warning(message);
}
