#pragma once

#include "platform/engine/Component.h"
#include "quiz/AnswerButtonsContainer.h"
#include "quiz/AtmosphereController.h"
#include "quiz/UIElements.h"

#include <string>

class Event;

/// The answer round: from a question's answers appearing, through the tap and its verdict, to the next question or the
/// end of the game. The answer buttons' animation states drive it.
class AnswerButtonAnimator : public Manager<AnswerButtonAnimator> {
public:
    struct View {
        AnswerButtonsContainer buttonsContainer;
        UIElements uiElements;
    };

    static constexpr float BUTTON_SHOW_DELAY = 0.1f;
    static constexpr float SHOW_DELAY_NEXT_LEVEL = 0.4f;

    explicit AnswerButtonAnimator(View view);

    /// The answers, the walk-away and ladder buttons, the lifelines and the back key.
    void SetButtonsInteractable(bool value) const;
    /// After a pause, and the category dialog when it is due, runs NextLevelTask.
    void NextLevel();
    void NextLevelTask();
    void ChangeQuestionAnimationStart();
    /// The after-answer dialog waits for the player from now on.
    void StopCorrectDialogButtonTimerAnimation() const;
    bool IsCorrectAnswerDialogActive() const;
    void FadeIn(int currentLevel) { atmosphereController.FadeIn(currentLevel); }
    /// A watched video starts the count of forgiven mistakes again.
    void UserViewedAds() { lose_money_dialog_shown = 0; }

private:
    void awake() override;

    void OnGameStart();
    void onGameLeft();
    Routine ShowAllButtons() const;
    Routine hideButtonsInTurn() const;

    void OnPlayerChoseAnswer(const Animator& button);
    void OnPlayerCorrectAnswer(const Animator& button);
    void OnPlayerWrongAnswer(const Animator& button, int correctIndex);
    void TimeOut();
    void FlashButtonAnimation(const Animator& first, const Animator& second);

    void AnimationStart(const std::string& state) const;
    void AnimationEnd(const std::string& state);
    void OnCorrectAnimationEnd();
    void OnWrongAnimationEnd();
    const Animator& correctButton() const;

    // After a correct answer
    void AfterCorrectAnswerAnimationTask();
    Routine HideAnswersButtons();
    Routine NextLevelTimeOut();
    Routine NoLoseEndGame() const;
    Routine EventEndGame() const;

    // After a wrong answer or a time-out
    void AfterWrongAnswerAnimationTask();
    void HandleEventModeUser(const Event& event);
    void HandleRegularEventMistake() { ChangeQuestionAnimationStart(); }
    Routine HandleFirstMistake();
    void HandleSubsequentMistake();
    void HandleRegularMistake();
    Routine NoLoseEndGameWithWrongAnswer() const;
    Routine ChangeQuestion();

    View view;
    AtmosphereController atmosphereController;
    /// The mistakes forgiven in this game.
    int lose_money_dialog_shown = 0;
};
