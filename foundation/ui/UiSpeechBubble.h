#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

/// A quick tip that pops up soon after its screen opens and fades by itself. After a few shows it comes only to a
/// player who lingers. A tap on its object, when that is a control, sends it away.
class UiSpeechBubble : public Component {
public:
    struct View {
        Graphic triangleImage;
        Text textField;          ///< The first text in the object when unset.
        Graphic backgroundImage; ///< The object itself when unset, if it is a graphic.
        Node rectTransform;      ///< The panel that is shown and hidden: a child, so that the bubble stays enabled.
        std::vector<Node> otherUiToBlokShowQuickTip;
        std::string bubbleId = "bubble_default";
        int maxShowCount = 3;
        bool showOnEnable = true;
        float repeatTime = 10;
        float showDelay = 1;
        bool neverShow = false;
        Ease fadeInEase = Ease::OutQuad;
        Ease fadeOutEase = Ease::InQuad;
        float popUpScale = 1.1f;
        float scaleTime = 0.2f;
        float fadeInTime = 0.3f;
        float fadeOutTime = 0.3f;
        float showDuration = 5;
    };

    explicit UiSpeechBubble(View view) : view(std::move(view)) {}

    bool CanShowBubble() const;
    void ShowAndCount();
    void Show();
    void Hide();
    void HideWithAnimation();
    int GetShowCount() const;
    void IncrementShowCount();
    void ResetShowCount();
    void SetAlpha(float alpha);
    virtual void OnPointerClick() { HideWithAnimation(); }

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { currentAnimation.kill(); }

    Routine showLate();
    Routine showAfterLongDelay();
    void play(float delay);
    void appendFadeOut();
    Tween fade(float from, float to, float seconds);
    bool isSilenced() const;
    bool isBlocked() const;
    std::string counterKey() const;
    void storeShowCount(int count);

    View view;
    Sequence currentAnimation;
    Vec2 originalScale{1, 1};
};
