#pragma once

#include "foundation/ui/UIAnimationSettings.h"
#include "platform/engine/Component.h"

/// Plays one of ten small animations on its own object, a short while after each enabling. The fades work on the
/// object's colour when it is a Graphic, and on the object with all its children otherwise.
class UIAnimation : public Component, public UIAnimationSettings {
public:
    using View = UIAnimationSettings;

    explicit UIAnimation(View view) : UIAnimationSettings(view) {}

    void PlayAnimation();
    /// Puts scale, position and size back; rotation, alpha and colour stay where they are.
    void StopAnimation();

    // These take effect the next time the animation starts.
    void SetFadeRange(float minAlpha, float maxAlpha);
    void SetFadeRangeMaxAlpha(float maxAlpha);
    void SetMinFadeRange(float minAlpha);
    void SetFadeTargetAlpha(float target);

private:
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void SaveOriginalValues();
    Routine DelayedPlayAnimation();

    void PlayPopUpAnimation();
    void PlayCircularAnimation();
    void PlaySimpleRotationAnimation();
    void PlaySimplePopUpAnimation();
    void PlayJumpSquashAnimation();
    void PlayHeartbeatAnimation();
    void PlayScaleZeroToOneAnimation();
    void PlayFadeZeroToOneAnimation();
    void PlayFadeRangeLoopAnimation();
    void PlayColorLerpAnimation();

    Sequence newSequence();
    void dropSequence();
    Tween scaleTo(float factor, float seconds) const;
    Tween fadeTo(float alpha, float seconds) const;
    void setAlpha(float alpha) const;
    void warn(std::string_view message) const;

    Vec2 originalScale{1, 1};
    Vec2 originalPosition;
    Vec2 originalSize;
    /// Still held after a one-shot recipe has ended.
    std::optional<Sequence> animationSequence;
    bool valuesInitialized = false;
    std::optional<Color> originalColor;
    RoutineHandle pendingStart;
};
