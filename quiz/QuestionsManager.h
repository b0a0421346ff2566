#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"
#include "quiz/AnswerTexts.h"
#include "quiz/Category.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Chooses where the next question of a single-player game comes from, and puts it on the screen.
class QuestionsManager : public Manager<QuestionsManager> {
public:
    struct View {
        Text AnswerDialogCorrectAnswersText;
        AnswerTexts answers;
        Text question_text;
        Text question_text_with_image;
        Text wrong_anwer_question_preview_text;
        Node question_text_with_image_go;
        Animator question_animator;
        Color category_color;
    };

    explicit QuestionsManager(View view) : view(std::move(view)) {}

    /// Draws the next question now; the coming question change shows it.
    void ParsePreviewQuestion() { ParseQuestion(); }
    void HideQuestion() const;
    void DecreaseAllAnsweredQuestionsInGame() { --all_answered_questions_in_game; }
    void EnableAnswersAutoSizing(bool value) const;
    /// The question and the answers A to D as the screen shows them.
    std::vector<std::string> getQAArray() const;

    /// The largest size for a question: smaller when two long words stand side by side.
    static float GetFontSizeForText(std::string_view text);
    /// Puts a question on its label at that size, prepared for the language.
    static void writeQuestion(const Text& label, const std::string& question, const std::string& heading = {});
    /// Of a question's label in the current language.
    static float lineSpacing();

    /// The questions counted in this game, the one on screen included.
    int all_answered_questions_in_game = 0;
    int correct_answer_index = 0;
    /// Holds until the question that it was chosen for is shown.
    std::optional<Category> current_category_for_question;

private:
    void awake() override;

    void OnGameStarted();
    void OnNextLevel();
    void onGameLeft();
    void nextQuestion();
    std::string categoryHeading() const;
    void ParseQuestion();
    Routine AdjustFontSize() const;

    View view;
    bool isNextQuestionParsed = false;
};
