#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

/// Brings a dialog in and out by scaling or sliding its panel while the backdrop fades. It sits on the panel itself or
/// on the object that holds both panel and backdrop. A dialog on its way out takes no input.
class UIDialogAnimator : public Component {
public:
    enum class AnimationType { Scale, SlideFromTop, SlideFromBottom, SlideFromLeft, SlideFromRight };

    struct View {
        Node targetTransform; ///< The animator's own object when unset.
        Graphic backgroundImage;
        float backgroundMaxAlpha = 1;
        AnimationType showAnimationType = AnimationType::Scale;
        AnimationType hideAnimationType = AnimationType::Scale;
        float showDuration = 0.5f;
        float hideDuration = 0.3f;
        float slideDistance = 200;
        bool deactivateAfterHide = true;
    };

    explicit UIDialogAnimator(View view) : view(std::move(view)) {}

    void Show();
    void Hide();
    void ShowInstantly();
    void HideInstantly();
    /// Finishes a running show or hide at once.
    void KillAnimation();

    /// True from Hide() until the dialog is gone.
    bool isHiding() const { return hiding && currentAnimation.isActive(); }

private:
    void awake() override;
    void onDestroy() override;

    const Node& panel() const { return view.targetTransform ? view.targetTransform : node(); }
    bool isSwitchedOn() const;
    void switchOn();
    void switchOff();
    void putAtRest();

    void SetInitialShowState(AnimationType type);
    Tween AnimateShowScale();
    Tween AnimateShowSlide();
    Tween AnimateHideScale();
    Tween AnimateHideSlide(Vec2 direction);

    View view;
    Vec2 originalPosition;
    Sequence currentAnimation;
    bool hiding = false;
};
