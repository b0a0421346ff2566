/*
 * Sets the text size of one answer and runs its poll bar, which is reset, raised in steps or set
 * outright.
 */
#include "quiz/AnswerButton.h"

#include "foundation/LanguageManager.h"
#include "platform/Strings.h"

AnswerButton::AnswerButton(View view)
    : AnswerFace(std::move(view.face)), answer_button(view.answer_button), statictic_slider(view.statictic_slider),
      statictic_slider_left_bg(view.statictic_slider_left_bg), label_hint_value(view.label_hint_value) {}

// Written to both text fields, so the size holds whichever of them is in use. Auto sizing goes off
// first, as it would pick a size of its own.
void AnswerButton::SetFontSize(float size) const {
    for (const Text& field : {face.textView, face.textView_Arab}) {
        field.setAutoSize(false);
        field.setFontSize(size);
    }
}

void AnswerButton::ResetStatistic() const {
    if (LanguageManager::Instance->IsArabian()) {
        face.LTR_Label.setActive(false);
        face.label.setText("");
    } else {
        face.label.setText(GetLabel() + ":");
    }
    statictic_slider.setActive(false);
    statictic_slider_left_bg.setActive(false);
    statictic_slider.setValue(0);
}

void AnswerButton::SetStatistic(float step) const {
    face.LTR_Label.setActive(true);
    statictic_slider.setActive(true);
    statictic_slider_left_bg.setActive(true);
    // The slider itself holds the running total. A step of 0.125 on 0.5 shows 62%, since the cast
    // drops the fraction.
    statictic_slider.setValue(statictic_slider.value() + step);
    label_hint_value.setText(Strings::format("{0}%", static_cast<int>(statictic_slider.value() * 100)));
}

void AnswerButton::SetTotalTextStatistic(float value) const {
    statictic_slider.setValue(value);
    label_hint_value.setText(Strings::format("{0}%", statictic_slider.value() * 100));
}
