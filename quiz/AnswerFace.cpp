/*
 * Writes an answer into the left-to-right or the Arabic field and keeps the plain text. Both
 * setters switch the layout before writing.
 */
#include "quiz/AnswerFace.h"

#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"

void AnswerFace::SetText(const std::string& answer) {
    SetArabicAnswer(false);
    face.textView.setText(answer);
    keep(answer);
}

void AnswerFace::SetArabicText(const std::string& answer) {
    SetArabicAnswer(true);
    face.textView_Arab.setText(LanguageManager::Instance->FixArabic(answer));
    keep(answer);
}

void AnswerFace::keep(const std::string& answer) {
    answerText = answer;
    // The button's name for screen readers, which want neither the letter nor shaped Arabic.
    face.btn.setLook("label", answer);
}

void AnswerFace::SetArabicAnswer(bool value) const {
    // A letter of "A" reads "A:" here; the Arabic layout empties this label.
    face.label.setText(value ? "" : face.game_label_button + ":");
    face.LTR_Label.setActive(!value);
    face.LTR_Answer_Text.setActive(!value);
    face.RTL_Label.setActive(value);
    face.RTL_Answer_Text.setActive(value);
}

const Text& AnswerFace::GetCurrentTextField() const {
    // Goes by the current language, not by the setter last used, so callers must choose the setter
    // by language, as AnswerTexts::write does.
    return LanguageManager::Instance->IsArabian() ? face.textView_Arab : face.textView;
}

void AnswerFace::PlayTick() const {
    AudioManager::Instance->playTick();
}
