/*
 * Collects the nodes of an answer or a timer into the views that its component needs. Nodes are
 * found by fixed child names, so every answer button and timer must have the same children.
 */
#include "app/wiring/QuizViews.h"

AnswerFace::View QuizViews::answerFace(const Button& button, int position) {
    // The position becomes a letter by counting on from 'A': 0 gives "A" and 3 gives "D".
    // Left-to-right and right-to-left nodes are both supplied.
    return {
        .btn = button,
        .game_label_button = std::string(1, static_cast<char>('A' + position)),
        .label = button.child<Text>("letter"),
        .textView = button.child<Text>("text"),
        .textView_Arab = button.child<Text>("rtl_text"),
        .LTR_Label = button.child("letter"),
        .LTR_Answer_Text = button.child("text"),
        .RTL_Label = button.child("rtl_letter"),
        .RTL_Answer_Text = button.child("rtl_text"),
    };
}

AnswerTexts QuizViews::answerTexts(Scene& scene, const std::string& prefix, const std::array<AnswerFace*, 4>& buttons) {
    AnswerTexts texts{buttons[0], buttons[1], buttons[2], buttons[3]};
    // The number is added straight to the prefix, so the prefix must end with its own separator:
    // "x." and 2 give "x.2". Index i has to match buttons[i].
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Node button = scene.node(prefix + std::to_string(i));
        texts.answeersTextFieldsCoreectionSizeList.push_back(button.child<Text>("measure"));
        texts.answeersArabicTextFieldsCoreectionSizeList.push_back(button.child<Text>("rtl_measure"));
    }
    return texts;
}

CountdownRing::View QuizViews::countdownRing(Scene& scene, std::string_view name) {
    const Node timer = scene.node(name);
    return {
        .field = timer.child<Image>("ring"),
        .text = timer.child<Text>("seconds"),
        .dot_end = timer.child<Image>("dot_end"),
        .dot_begin = timer.child<Image>("dot_begin"),
        .default_color = scene.color("sky"),
        .red = scene.color("wrong"),
        .yellow = scene.color("goldLight"),
        .text_default_color = scene.color("ink"),
    };
}
