/*
 * Holds the game between an answer and what follows it, by keeping one continuation and a
 * countdown drawn on the timer image. The Continue click or the end of the countdown, whichever is
 * first, takes the continuation out and runs it. Hiding the dialog or leaving the game drops it
 * without running it.
 */
#include "quiz/AfterAnswerDialog.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/SettingsManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "quiz/AnswerExplainManager.h"
#include "quiz/GameEvent.h"

namespace {

constexpr float countdownSeconds = 4;

void PlayClickSound() {
    AudioManager::Instance->playClick();
}

} // namespace

void AfterAnswerDialog::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &AfterAnswerDialog::HideExplainDialogWithoutAnimation);
}

void AfterAnswerDialog::open(bool answeredCorrectly, std::function<void()> next) {
    view.correctAnswerDialog.setLook("answeredCorrectly", answeredCorrectly);
    CorrectAnswerDialogShow();
    continuation = std::move(next);
}

void AfterAnswerDialog::CorrectAnswerDialogShow() {
    view.moneyTreeButton.setInteractable(true);
    ReactionsButtonsInteractable(true);
    AnswerExplainManager::Instance->ResetExplainText();
    if (FireBaseInit::Instance && !FireBaseInit::Instance->ExplanationDialog)
        AnswerExplainManager::Instance->DistableButton();
    if (!SettingsManager::Instance->IsGemCurrencyEnabled())
        return;

    view.correctAnswerDialog.component<UIDialogAnimator>()->Show();
    const Image& timer = view.correctAnswerDialogContinueButtonImageTimer;
    timer.setFillAmount(1);
    countdown = Tweens::fill(timer, 0, countdownSeconds).ease(Ease::Linear).onComplete([this] { runContinuation(); });
}

bool AfterAnswerDialog::runContinuation() {
    // Taken out before the call, because the continuation hides the dialog and so clears this
    // member while it is still running. A second call finds nothing and returns false, so the
    // click sound is not played for it.
    const std::function<void()> next = std::exchange(continuation, nullptr);
    if (next)
        next();
    return next != nullptr;
}

void AfterAnswerDialog::continueClick() {
    if (runContinuation())
        PlayClickSound();
}

void AfterAnswerDialog::CorrectAnswerDialogHide() {
    if (AnswerExplainManager::Instance)
        AnswerExplainManager::Instance->StopLoad();
    continuation = nullptr;
    countdown.kill();
    view.moneyTreeButton.setInteractable(false);
    view.correctAnswerDialog.component<UIDialogAnimator>()->Hide();
}

void AfterAnswerDialog::HideExplainDialogWithoutAnimation() {
    continuation = nullptr;
    // A countdown left running could end during a later dialog and run that one's continuation too
    // early.
    countdown.kill();
    view.correctAnswerDialog.setActive(false);
}

void AfterAnswerDialog::StopCorrectDialogButtonTimerAnimation() const {
    // The continuation is kept, so Continue still works.
    countdown.kill();
    view.correctAnswerDialogContinueButtonImageTimer.setFillAmount(0);
}

// Both reactions lock once the button has grown, and CorrectAnswerDialogShow unlocks them for the
// next question.
void AfterAnswerDialog::react(const Button& button, float secondsBack) const {
    Tweens::sequence(button)
        .append(Tweens::scale(button, 1.1f, 0.15f).ease(Ease::OutBounce))
        .call([this] { ReactionsButtonsInteractable(false); })
        .append(Tweens::scale(button, 1, secondsBack).ease(Ease::InBounce));
}

void AfterAnswerDialog::ReactionsButtonsInteractable(bool value) const {
    view.likeQuestionButton.setInteractable(value);
    view.disLikeQuestionButton.setInteractable(value);
}
