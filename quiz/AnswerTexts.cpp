/*
 * Puts a question's answers on the buttons and finds one font size that suits them all. write
 * fills the buttons and the measuring copies alike, so it must run before fitFontSize, which reads
 * its sizes from the copies.
 */
#include "quiz/AnswerTexts.h"

#include "foundation/LanguageManager.h"
#include "quiz/AnswerFace.h"

#include <algorithm>

namespace {

constexpr float smallestSize = 35;
constexpr float largestSize = 75;

} // namespace

const std::vector<Text>& AnswerTexts::measures() const {
    return LanguageManager::Instance->IsArabian() ? answeersArabicTextFieldsCoreectionSizeList
                                                  : answeersTextFieldsCoreectionSizeList;
}

void AnswerTexts::write(const std::vector<std::string>& answers) const {
    const bool arabic = LanguageManager::Instance->IsArabian();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Fewer answers than buttons makes at() throw.
        if (arabic)
            buttons[i]->SetArabicText(answers.at(i));
        else
            buttons[i]->SetText(answers.at(i));
    }
    const std::vector<Text>& copies = measures();
    for (std::size_t i = 0; i < copies.size(); ++i)
        copies[i].setText(answers.at(i));
}

Routine AnswerTexts::fitFontSize() const {
    if (answeersTextFieldsCoreectionSizeList.empty())
        co_return;
    const std::vector<Text>& copies = measures();
    for (const Text& copy : copies) {
        copy.setAutoSize(true);
        copy.setFontSizeMin(smallestSize);
        copy.setFontSizeMax(largestSize);
    }
    // Auto-sizing needs this frame to settle; read earlier, fontSize() could still give an old
    // size.
    co_await NextFrame();

    // The longest text decides: measured sizes of 75, 60, 48 and 75 give 48, and the buttons get
    // 47.
    float common = largestSize;
    for (const Text& copy : copies)
        common = std::min(common, copy.fontSize());
    for (const Text& copy : copies) {
        copy.setAutoSize(false);
        copy.setFontSize(common);
    }
    for (const AnswerFace* button : buttons)
        button->GetCurrentTextField().setFontSize(common - 1);
}
