#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Tween.h"

#include <functional>

/// The pause after an answer: the correct one, the reactions, and a Continue that presses itself after four seconds.
/// The answer round opens it and says what follows.
class AfterAnswerDialog : public Manager<AfterAnswerDialog> {
public:
    struct View {
        /// Carries a UIDialogAnimator.
        Node correctAnswerDialog;
        Image correctAnswerDialogContinueButtonImageTimer;
        Button likeQuestionButton;
        Button disLikeQuestionButton;
        Button moneyTreeButton;
    };

    explicit AfterAnswerDialog(View view) : view(std::move(view)) {}

    /// `next` runs once, at Continue or when the countdown ends. It must begin by hiding the dialog.
    void open(bool answeredCorrectly, std::function<void()> next);
    /// Harmless while the dialog is closed.
    void CorrectAnswerDialogHide();
    void HideExplainDialogWithoutAnimation();
    /// From now on the dialog waits for the player.
    void StopCorrectDialogButtonTimerAnimation() const;
    bool IsCorrectAnswerDialogActive() const { return view.correctAnswerDialog.activeInHierarchy(); }

    // The buttons
    void continueClick();
    void LikeQuestion() const { react(view.likeQuestionButton, 0.15f); }
    void DisLikeQuestion() const { react(view.disLikeQuestionButton, 0.1f); }

private:
    void awake() override;

    void CorrectAnswerDialogShow();
    bool runContinuation();
    void react(const Button& button, float secondsBack) const;
    void ReactionsButtonsInteractable(bool value) const;

    View view;
    std::function<void()> continuation;
    Tween countdown;
};
