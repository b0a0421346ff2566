#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

#include <vector>

/// How a lifeline's button moves, and its used look: grey copies of its two pictures.
class LifelineButtonsAnimations : public Component {
public:
    enum class AnimationType { Rotation, Sway, JumpSquash };

    struct View {
        Node backgroundImage;
        Node lifelineIcon;
        float bounceScale = 1.2f;
        float bounceDuration = 0.2f;
        float rotationDuration = 0.5f;
        float swayAngle = 15;
        float swayDuration = 0.3f;
        float jumpHeight = 50;
        float jumpDuration = 0.3f;
        float prepareDuration = 0.2f;
        float landingDuration = 0.2f;
        float jumpScaleX = 0.8f;
        float jumpScaleY = 1.2f;
        /// Of the used look, for a picture that has no grey copy.
        float disabledAlpha = 0.6f;
    };

    explicit LifelineButtonsAnimations(View view) : view(std::move(view)) {}

    /// No picture when the image has none, or its pixels cannot be read.
    static Sprite CreateGrayScaleCopyImage(const Image& image);

    // These start only while the button is at rest and lifelines take taps.
    void PlayRotationAnimation();
    void PlaySwayAnimation();
    void PlayJumpSquashAnimation();
    void PlayBounceOnlyAnimationWithAlpha();
    void PlayBounceOnlyAnimationWithoutAlpha();
    void PlayReminderAnimation();

    // These start at once. A full animation, and a bounce "with alpha", end in the used look.
    void PlayExpertHintSquashAnimation() { PlayFullAnimation(AnimationType::JumpSquash); }
    void PlayFullAnimation(AnimationType type);
    void PlayBounceOnlyWithAlpha();
    void PlayBounceOnlyWithoutAlpha();
    void PlayBackgroundSwayAnimation();

    /// Ends whatever is playing, and puts both pictures back at rest in the look they have.
    void stopAnimations();
    void ResetAnimation();

    /// The normal look, or the used one.
    void SetSpritesEnabled(bool enabled) const;
    void SetButtonEnabled(bool enabled) const { SetSpritesEnabled(enabled); }
    void SetIconAlpha(float alpha) const { SetSpritesEnabled(alpha >= 0.8f); }

    bool isAnimating = false;

private:
    struct Look {
        Image image;
        Sprite original;
        Sprite grayScale;
    };

    void awake() override;

    bool canStart() const;
    Sequence beginAnimation(bool endsUsed);
    void PlayBackgroundBounceAnimation(const Sequence& steps) const;
    void PlayRotateAnimation(const Sequence& steps) const;
    void PlaySwayAnimationSequence(const Sequence& steps, const Node& target, float angle) const;
    void PlayJumpSquashAnimationSequence(const Sequence& steps) const;

    View view;
    /// The icon's, then the background's.
    std::vector<Look> looks;
    std::vector<Sequence> animations;
};
