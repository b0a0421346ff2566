#pragma once

#include "duel/DuelProtocol.h"
#include "platform/engine/Component.h"
#include "quiz/AnswerTexts.h"

/// Paces the rounds of a duel and puts each question on the screen.
class OnlineQuestionManager : public Manager<OnlineQuestionManager> {
public:
    struct View {
        /// The four buttons and the labels that find their font size.
        AnswerTexts answers;
        Text question_text;
        Animator question_animator;
        Text ready_text;
    };

    explicit OnlineQuestionManager(View view) : view(std::move(view)) {}

    /// Draws a question and shows it.
    void nextQuestionMaster();
    /// Shows the question that the master drew.
    void setQuestionToPeer(const DuelQuestion& question);
    /// The question on the screen.
    DuelQuestion getQAArray() const;
    /// The level of the question that follows `l` rounds.
    static int getRandLevel(int l);

    void HideQuestion() const;
    /// The look of a search: the rules in place of a question.
    void resetUI();
    /// Ends the pauses and the wait for a silent opponent.
    void stopCoroutine();
    /// Runs from the end of the deciding round until the result.
    RoutineHandle closingPause() const { return resultPause; }

    int correct_answer_index = 0;

private:
    void awake() override;
    void start() override { setLineSpacing(); }

    void OpponentConected(const std::string&, const std::string&) { ReadyPopUp(); }
    void ReadyPopUp();
    void RoundIsOver();
    Routine PauseToWin() const;
    Routine PauseToLose() const;
    Routine PauseToNextQuestion();

    void showQuestion(const std::string& question, const std::vector<std::string>& answers);
    void setLineSpacing() const;
    Routine AdjustFontSize() const { return view.answers.fitFontSize(); }
    Routine QuestionReadPause() const;

    View view;
    /// As it was drawn or received, not shaped.
    std::string questionOnScreen;
    RoutineHandle resultPause;
};
