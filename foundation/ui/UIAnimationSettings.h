/*
 * Holds the tuning figures for ten animation recipes as plain data, grouped by recipe, with a
 * default for each figure. UIAnimation inherits the struct, so a scene fills in one value, hands
 * it to the constructor, and the fields become the component's own. Where a group offers a random
 * range, a small getter picks between the fixed figure and a draw from the range, so callers need
 * not look at the switch themselves. The getters keep no state and pass the figures on without
 * checking them.
 */
#pragma once

#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

/// What a scene sets on a UIAnimation: which recipe plays, and the figures of each. Times are seconds.
struct UIAnimationSettings {
    // SimplePopUp has no group below that carries its name; the other nine recipes each have one.
    enum class AnimationType {
        PopUpAndRotate,
        CircularRotation,
        SimpleRotation,
        SimplePopUp,
        JumpSquash,
        Heartbeat,
        ScaleZeroToOne,
        FadeZeroToOne,
        FadeRangeLoop,
        ColorLerp,
    };

    struct PopUpSettings {
        float scaleMultiplier = 1.2f;
        float scaleDuration = 0.5f;
        float rotationAngle = 15;
        float rotationDuration = 0.3f;
        float popUpInterval = 0.5f;
        bool useRandomInterval = false;
        float minInterval = 0.3f;
        float maxInterval = 1.5f;

        // Draws anew on each call while useRandomInterval is on, so a caller that needs the same
        // figure twice must keep the result. The defaults give 0.5; with the switch on, the result
        // lies between 0.3 and 1.5 and popUpInterval is ignored.
        float GetInterval() const {
            return useRandomInterval ? Random::range(minInterval, maxInterval) : popUpInterval;
        }
    };

    struct CircularSettings {
        float rotationDuration = 2;
        bool clockwise = true;
        bool useRandomDuration = false;
        float minDuration = 1;
        float maxDuration = 3;

        // Turning useRandomDuration on replaces the fixed 2 seconds by a draw between 1 and 3;
        // rotationDuration then has no effect.
        float GetDuration() const {
            return useRandomDuration ? Random::range(minDuration, maxDuration) : rotationDuration;
        }
    };

    struct SimpleRotationSettings {
        float rotationAngle = 15;
        float rotationDuration = 0.3f;
        bool useRandomDuration = false;
        float minDuration = 0.2f;
        float maxDuration = 0.6f;

        float GetDuration() const {
            return useRandomDuration ? Random::range(minDuration, maxDuration) : rotationDuration;
        }
    };

    // Each pair of scales stretches one axis while it shrinks the other. With the defaults 1.2 *
    // 0.8 = 0.96, so the object keeps nearly the same area in all three poses; change both figures
    // of a pair together to preserve that.
    struct JumpSquashSettings {
        float jumpHeight = 50;
        float jumpDuration = 0.3f;
        float returnDuration = 0.3f;
        float interval = 1;
        float prepareDuration = 0.2f;
        float prepareScaleX = 1.2f;
        float prepareScaleY = 0.8f;
        float jumpScaleX = 0.8f;
        float jumpScaleY = 1.2f;
        float landingScaleX = 1.2f;
        float landingScaleY = 0.8f;
        float landingDuration = 0.2f;
        bool useRandomIntervals = false;
        float minInterval = 0.5f;
        float maxInterval = 2;
        bool useRandomJumpHeight = false;
        float minJumpHeight = 30;
        float maxJumpHeight = 70;

        // Height and interval have separate switches, so a jump can vary in height while its
        // rhythm stays fixed, or the other way round.
        float GetJumpHeight() const {
            return useRandomJumpHeight ? Random::range(minJumpHeight, maxJumpHeight) : jumpHeight;
        }
        float GetInterval() const { return useRandomIntervals ? Random::range(minInterval, maxInterval) : interval; }
    };

    struct HeartbeatSettings {
        float scaleFactor = 1.1f;
        float beatDuration = 0.3f;
        float interval = 1;
        int beatsCount = 2;
        bool useRandomInterval = false;
        float minInterval = 0.7f;
        float maxInterval = 2;

        float GetInterval() const { return useRandomInterval ? Random::range(minInterval, maxInterval) : interval; }
    };

    struct InitialDelaySettings {
        float initialDelay = 0.1f;
        bool useRandomDelay = false;
        float minDelay = 0.1f;
        float maxDelay = 1.5f;

        // The fixed default equals the lower end of the random range, so switching useRandomDelay
        // on can only postpone the start, from 0.1 up to 1.5 seconds.
        float GetDelay() const { return useRandomDelay ? Random::range(minDelay, maxDelay) : initialDelay; }
    };

    struct ScaleAnimationSettings {
        float scaleDuration = 0.5f;
        bool returnToZero = false;
        float delayBeforeReturn = 1;
        float returnDuration = 0.5f;
        bool useRandomDelay = false;
        float minDelay = 0.5f;
        float maxDelay = 2;

        // Does not look at returnToZero, so it gives a delay even when no return is wanted; that
        // test belongs to the caller.
        float GetDelay() const { return useRandomDelay ? Random::range(minDelay, maxDelay) : delayBeforeReturn; }
    };

    struct FadeAnimationSettings {
        float fadeDuration = 0.5f;
        float targetAlpha = 1;
        bool returnToZero = false;
        float delayBeforeReturn = 1;
        float returnDuration = 0.5f;
        bool useRandomDelay = false;
        float minDelay = 0.5f;
        float maxDelay = 2;

        float GetDelay() const { return useRandomDelay ? Random::range(minDelay, maxDelay) : delayBeforeReturn; }
    };

    // The one fade group with a floor as well as a ceiling. Both are stored as given, so whoever
    // sets them is responsible for their order.
    struct FadeRangeAnimationSettings {
        float minAlpha = 0.3f;
        float maxAlpha = 0.6f;
        float fadeUpDuration = 0.5f;
        float fadeDownDuration = 0.5f;
        float holdAtMax = 0;
        float holdAtMin = 0;
    };

    struct ColorLerpSettings {
        Color colorA{1, 1, 1, 1};
        // The float literals matter: as integers, 235 / 255 and 4 / 255 would both be 0. As
        // written they give about 0.92 and 0.016, a yellow.
        Color colorB{1, 235.f / 255, 4.f / 255, 1};
        float toColorBDuration = 0.5f;
        float toColorADuration = 0.5f;
        float holdAtB = 0;
        float holdAtA = 0;
        Ease easeToB = Ease::InOutSine;
        Ease easeToA = Ease::InOutSine;
    };

    AnimationType animationType = AnimationType::PopUpAndRotate;
    PopUpSettings popUpSettings;
    CircularSettings circularSettings;
    SimpleRotationSettings simpleRotationSettings;
    JumpSquashSettings jumpSquashSettings;
    HeartbeatSettings heartbeatSettings;
    ScaleAnimationSettings scaleAnimationSettings;
    FadeAnimationSettings fadeAnimationSettings;
    FadeRangeAnimationSettings fadeRangeAnimationSettings;
    ColorLerpSettings colorLerpSettings;
    InitialDelaySettings initialDelaySettings;
    /// The play switch: while false, PlayAnimation only ends what is running.
    bool autoStartAnimation = true;
    bool disableLogs = true;
};
