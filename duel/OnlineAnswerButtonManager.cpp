/*
 * Turns a tap into a verdict: the clock is stopped and all answers are closed before the tapped
 * index is compared with the right one, so the score is read from a stopped clock.
 */
#include "duel/OnlineAnswerButtonManager.h"

#include "duel/OnlineAnswerButtonAnimator.h"
#include "duel/OnlineQuestionManager.h"
#include "foundation/AudioManager.h"

void OnlineAnswerButtonManager::clickButton(int index) const {
    const Animator& button = view.button_animators_array.at(index);
    OnlineAnswerButtonAnimator& buttons = *OnlineAnswerButtonAnimator::Instance;
    AudioManager::Instance->playClickAnswer();
    buttons.OnPlayerChoseAnswer(button);
    if (const int correctIndex = view.questionsManager->correct_answer_index; index == correctIndex)
        buttons.OnPlayerCorrectAnswer(button, index);
    else
        buttons.OnPlayerWrongAnswer(button, index, correctIndex);
}
