#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Routine.h"

#include <array>
#include <string>
#include <vector>

class AnswerFace;

/// Writes the four answers of a question and gives them one font size. A game and a duel each have one.
struct AnswerTexts {
    void write(const std::vector<std::string>& answers) const;
    /// Takes a frame, in which the measuring copies size themselves.
    Routine fitFontSize() const;
    /// The measuring copies of the current language's direction.
    const std::vector<Text>& measures() const;

    AnswerFace* answerA_text = nullptr;
    AnswerFace* answerB_text = nullptr;
    AnswerFace* answerC_text = nullptr;
    AnswerFace* answerD_text = nullptr;
    std::array<AnswerFace*, 4> buttons{answerA_text, answerB_text, answerC_text, answerD_text};
    /// Unseen copies of the four texts, one set for each direction.
    std::vector<Text> answeersTextFieldsCoreectionSizeList;
    std::vector<Text> answeersArabicTextFieldsCoreectionSizeList;
};
