#pragma once

#include "platform/Web.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/Explanation.h"

/// Asks a completion service why the correct answer is right. The gem is spent only when an explanation has come.
class AnswerExplainManager : public Manager<AnswerExplainManager> {
public:
    struct View {
        /// Carries a UIDialogAnimator.
        Node answerExplainDialog;
        /// Carries a UIAnimation.
        Button explainButton;
        Text explainText;
        ScrollView explainScroller;
        Image explain_timer_image_filled;
        Text explain_button_text;
        Image explain_quetion_mark_image;
    };

    static constexpr int explain_cost = 1;

    explicit AnswerExplainManager(View view) : view(std::move(view)) {}

    /// Remembers the current question, before the next one is drawn in advance.
    void SaveQuestion();
    void ResetExplainText();
    /// The button: asks for the explanation, or shows again the one that has come.
    void LoadExplainText();
    void StopLoad();

    void ShowAnswerExplainDialog() const;
    void HideAnswerExplainDialog() const;
    void DialogExplainButtonInteractable(bool value) const;
    void DistableButton() const { DialogExplainButtonInteractable(false); }

private:
    void awake() override;

    void onGameLeft();
    Routine requestExplanation();
    void showExplanation(const std::string& text) const;
    void emptyIndicator() const;

    View view;
    Explanation::Subject subject;
    /// A request for this question has ended.
    bool isLoadingComplete = false;
    bool isLoadingProcessStarted = false;
    RoutineHandle loading;
    Web::RequestId request = 0;
};
