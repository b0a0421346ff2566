/*
 * Plays the answers' animations and opens or closes the buttons in step with them. The end of a
 * round closes the buttons, then refreshes the score labels and hides the answers, unless the duel
 * is over. A chosen answer first closes the buttons and stops the clock; a verdict sequence then
 * plays and broadcasts the player's result only after its last pause. These sequences run as
 * routines of this object, so stopping its routines also withholds a verdict that has not been
 * broadcast yet.
 */
#include "duel/OnlineAnswerButtonAnimator.h"

#include "duel/AnswerButtonOnline.h"
#include "duel/AnswersIconManager.h"
#include "duel/OnlineGameEvent.h"
#include "duel/OnlineGameManager.h"
#include "duel/Timer.h"
#include "foundation/AudioManager.h"
#include "foundation/PrefsController.h"

namespace {

void playBackground(const Animator& background, const char* state) {
    if (PrefsController::getAnimatedBackground())
        background.play(state);
}

} // namespace

void OnlineAnswerButtonAnimator::awake() {
    Instance = this;
    listen(OnlineGameEvent::ONLINE_GAME_ROUND_IS_OVER, &OnlineAnswerButtonAnimator::HideButtons);
}

void OnlineAnswerButtonAnimator::buttonInteractable(bool value) const {
    for (const Animator& button : view.buttonList)
        button.component<AnswerButtonOnline>()->setInteractable(value);
    OnlineGameManager::Instance->SetBackButtonInteractable(value);
}

// Leaves the answers closed; the question manager opens them once the clock runs.
void OnlineAnswerButtonAnimator::ShowButtonsOnline() {
    view.answerButtonPanel.setActive(true);
    startRoutine(showAllOnline());
}

void OnlineAnswerButtonAnimator::ShowButtons() {
    view.answerButtonPanel.setActive(true);
    startRoutine(showAll());
}

void OnlineAnswerButtonAnimator::HideButtons() {
    buttonInteractable(false);
    startRoutine(hideAll());
}

Routine OnlineAnswerButtonAnimator::showAllOnline() const {
    for (const Animator& button : view.buttonList)
        button.play("reset");
    // Gives the reset a frame to take hold before the show state replaces it.
    co_await EndOfFrame();
    co_await playOneByOne("game_button_show");
}

Routine OnlineAnswerButtonAnimator::showAll() const {
    co_await showAllOnline();
    buttonInteractable(true);
}

Routine OnlineAnswerButtonAnimator::hideAll() const {
    // Has to stay below the 2.5 s of the closing pause: the result stops this object's routines,
    // and the final totals would miss their labels.
    co_await RealSeconds(2.3);
    const OnlineGameManager& duel = *OnlineGameManager::Instance;
    duel.setPlayerScore();
    duel.setOpponentScore();
    if (duel.getGameOver())
        co_return;
    AnswersIconManager::Instance->resetAll();
    co_await playOneByOne("game_button_hide");
}

Routine OnlineAnswerButtonAnimator::playOneByOne(const char* state) const {
    for (const Animator& button : view.buttonList) {
        button.play(state);
        co_await Seconds(0.1);
    }
}

void OnlineAnswerButtonAnimator::OnPlayerChoseAnswer(const Animator& animator) const {
    buttonInteractable(false);
    Timer::Instance->Stop();
    animator.setTrigger("clicked");
    playBackground(view.flash_bg, "flash_bg_click");
}

void OnlineAnswerButtonAnimator::OnPlayerCorrectAnswer(const Animator& animator, int index) {
    animator.setTrigger("correct");
    startRoutine(correct(index));
}

void OnlineAnswerButtonAnimator::OnPlayerWrongAnswer(const Animator& animator, int playerAnswerIndex,
                                                     int idexOfCorrectAnserButton) {
    animator.setTrigger("wrong");
    startRoutine(correctFlasing(playerAnswerIndex, idexOfCorrectAnserButton));
}

Routine OnlineAnswerButtonAnimator::correct(int index) const {
    // Taken before the first pause, from the clock that the tap has stopped; the label follows
    // only after the round.
    OnlineGameManager::Instance->increasePlayerScore();
    co_await Seconds(1.6);
    AudioManager::Instance->playCorrect();
    playBackground(view.BG_Light, "start_game_anim");
    playBackground(view.flash_bg, "flash_bg");
    co_await Seconds(1.5);
    Bus::broadcast(OnlineGameEvent::ONLINE_PLAYER_CORRECT_ANSWER, index);
}

// Reveals the right answer 2 s after the tap (1.25 + 0.75) and broadcasts the result at 3 s; a
// correct answer reports after 3.1 s.
Routine OnlineAnswerButtonAnimator::correctFlasing(int playerAnswerIndex, int idexOfCorrectAnserButton) const {
    co_await Seconds(1.25);
    AudioManager::Instance->playFail();
    co_await Seconds(0.75);
    playBackground(view.flash_bg, "flash_bg_lose");
    view.buttonList.at(idexOfCorrectAnserButton).play("correct");
    co_await Seconds(1);
    Bus::broadcast(OnlineGameEvent::ONLINE_PLAYER_WRONG_ANSWER, playerAnswerIndex);
}

bool OnlineAnswerButtonAnimator::Exit() const {
    for (const Animator& button : view.buttonList)
        button.play("idle");
    return true;
}
