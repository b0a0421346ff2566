#pragma once

#include "quiz/AnswerFace.h"

/// One of the four answers of a single-player question, with its bar of the audience poll. Its object is its Animator.
class AnswerButton : public AnswerFace {
public:
    struct View {
        AnswerFace::View face;
        Node answer_button;
        Slider statictic_slider;
        Node statictic_slider_left_bg;
        Text label_hint_value;
    };

    explicit AnswerButton(View view);

    Animator animator() const { return Animator(node()); }
    void ActiveButton(bool value) const { answer_button.setActive(value); }

    float GetFontSize() const { return GetCurrentTextField().fontSize(); }
    bool IsAutoSizeEnabled() const { return GetCurrentTextField().autoSize(); }
    float GetMinPointSize() const { return GetCurrentTextField().fontSizeMin(); }
    void SetFontSize(float size) const;

    void ResetStatistic() const;
    /// Shows the bar and adds `step` to it.
    void SetStatistic(float step) const;
    void SetTotalTextStatistic(float value) const;

private:
    Node answer_button;
    Slider statictic_slider;
    Node statictic_slider_left_bg;
    Text label_hint_value;
};
