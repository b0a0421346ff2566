#pragma once

#include "quiz/AnswerFace.h"

/// One of the four answers of a duel question. Its object is its Animator.
class AnswerButtonOnline : public AnswerFace {
public:
    using AnswerFace::AnswerFace;

    void setText(const std::string& answer) { SetText(answer); }
    const std::string& getText() const { return GetText(); }
    void setInteractable(bool value) const { SetInteractable(value); }
    void playTick() const { PlayTick(); }
};
