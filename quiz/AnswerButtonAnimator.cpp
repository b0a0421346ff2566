/*
 * Leads a question from the player's choice to the next question or the end of the game, paced by
 * the animations of the answer buttons. Game events set triggers on the buttons; entering a
 * verdict state plays its effects, and leaving it moves the game on, through the after-answer
 * dialog where there is one. From there each outcome either broadcasts an end of the game or hides
 * the buttons, changes the question and brings them back with ShowAllButtons. Input is locked from
 * the choice until the buttons are all shown again.
 */
#include "quiz/AnswerButtonAnimator.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "progression/AdsManager.h"
#include "progression/EventsManager.h"
#include "progression/RewardsManager.h"
#include "quiz/AfterAnswerDialog.h"
#include "quiz/AnswerButton.h"
#include "quiz/AnswerExplainManager.h"
#include "quiz/BackOnGame.h"
#include "quiz/CategoryManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameTimer.h"
#include "quiz/GameVariables.h"
#include "quiz/LifeLineManager.h"
#include "quiz/MoneyTreeProgress.h"
#include "quiz/ParticleEffectsManager.h"
#include "quiz/QuestionsManager.h"
#include "quiz/QuestionsProgressBar.h"

namespace {

// In seconds. Neither pause is divided by speed(), so the speed setting does not shorten them.
constexpr float endPause = 1;
constexpr float questionChangePause = 0.6f;

// A divisor for the delays, so it must be above zero: 2 halves the waits.
float speed() {
    return SettingsManager::Instance->GameAnimationsSpeed;
}

bool isMode(GAME_MODE mode) {
    return GameManager::Instance->CURRENT_GAME_MODE == mode;
}

int questionsCounted() {
    return QuestionsManager::Instance->all_answered_questions_in_game;
}

// A NoLosing game is measured by the questions counted, while the other modes go by current_lvl,
// because a wrong answer does not end it.
bool isLastNoLosingQuestion() {
    return isMode(GAME_MODE::NoLosing) && questionsCounted() == GameVariables::questionsInGame;
}

void playBackground(const Animator& background, const char* state) {
    if (PrefsController::getAnimatedBackground())
        background.play(state);
}

// The alpha grows by 0.05 with each level: level 1 gives 0.2 and level 5 gives 0.4.
Color moneyShineAfter(int level) {
    return {.a = 0.2f + static_cast<float>(level - 1) * 0.05f};
}

void endWithConfetti(const char* message) {
    Bus::broadcast(message);
    ParticleEffectsManager::Instance->BottomConfetti();
}

/// Runs `next` when the player has seen the after-answer dialog, or at once where there is none.
void continueAfterDialog(bool answeredCorrectly, std::function<void()> next) {
    // A value of 1 skips the dialog after correct answers only, and 2 skips it after both kinds.
    // Without FireBaseInit it counts as 0, which leaves the decision to the gem setting.
    const std::int64_t disabled = FireBaseInit::Instance ? FireBaseInit::Instance->DisableAfterAnswerDialog : 0;
    if (disabled == 2 || (disabled == 1 && answeredCorrectly) || !SettingsManager::Instance->IsGemCurrencyEnabled())
        next();
    else
        AfterAnswerDialog::Instance->open(answeredCorrectly, std::move(next));
}

bool IsNeedToShowCategoryDialog() {
    const SettingsManager& settings = *SettingsManager::Instance;
    if (settings.GetGameDifficulty() == GAME_DIFFICULTY::Kids || isMode(GAME_MODE::Event) ||
        !settings.IsGemCurrencyEnabled())
        return false;
    const int level = GameManager::Instance->current_lvl;
    // With that setting off, a 14 in either counter rules the dialog out, whichever mode is
    // played.
    if (!settings.IsCategoriesOn15th() && (level == 14 || questionsCounted() == 14))
        return false;
    // In a NoLosing game with 9 questions counted the dialog comes, whatever the level; in the
    // other modes it is level 9 that brings it.
    const int passed = isMode(GAME_MODE::NoLosing) ? questionsCounted() : level;
    return passed == 4 || passed == 9 || passed == 14;
}

} // namespace

AnswerButtonAnimator::AnswerButtonAnimator(View given)
    : view(std::move(given)), atmosphereController(view.uiElements.backgroundAtmoLight) {}

void AnswerButtonAnimator::awake() {
    // A second instance leaves before it listens to anything, so no event is handled twice.
    if (Instance) {
        node().destroy();
        return;
    }
    Instance = this;
    listen(GameEvent::GAME_START, &AnswerButtonAnimator::OnGameStart);
    listen(GameEvent::PLAYER_CHOSE_ANSWER, &AnswerButtonAnimator::OnPlayerChoseAnswer);
    listen(GameEvent::PLAYER_CORRECT_ANSWER, &AnswerButtonAnimator::OnPlayerCorrectAnswer);
    listen(GameEvent::PLAYER_WRONG_ANSWER, &AnswerButtonAnimator::OnPlayerWrongAnswer);
    listen(GameEvent::TIME_OUT, &AnswerButtonAnimator::TimeOut);
    listen(GameEvent::FLASH_HIHT, &AnswerButtonAnimator::FlashButtonAnimation);
    listen(GameEvent::GAME_LEFT, &AnswerButtonAnimator::onGameLeft);
    // These callbacks keep the game moving: the end of a verdict's state is what leads to the next
    // question.
    for (const Animator& button : view.buttonsContainer.GetButtons()) {
        button.onStateEnter(guarded([this](const std::string& state) { AnimationStart(state); }));
        button.onStateExit(guarded([this](const std::string& state) { AnimationEnd(state); }));
    }
}

void AnswerButtonAnimator::OnGameStart() {
    view.buttonsContainer.SetAnimationSpeed(speed());
    atmosphereController.ResetAtmosphere();
    AfterAnswerDialog::Instance->HideExplainDialogWithoutAnimation();
    // The forgiven mistakes are counted for each game separately.
    lose_money_dialog_shown = 0;
    // Locked until ShowAllButtons has brought in the last button.
    SetButtonsInteractable(false);
    if (QuestionsProgressBar::Instance)
        QuestionsProgressBar::Instance->Clear();
    playBackground(view.uiElements.backgroundLight, "start_game_anim");
    view.uiElements.moneyShine.setColor(moneyShineAfter(1));
    startRoutine(ShowAllButtons());
}

void AnswerButtonAnimator::onGameLeft() {
    // A routine still waiting would otherwise carry the game that was left on to its next
    // question.
    stopAllRoutines();
    SetButtonsInteractable(false);
    atmosphereController.ResetAtmosphere();
    // Playing another state would end the verdict's, and so move the old game on.
    view.buttonsContainer.SetAnimatorsActive(false);
    view.buttonsContainer.SetAnimatorsActive(true);
}

// Answers, saving, money tree, lifelines and the way back lock and unlock together, so none of
// them can cut into a verdict or a change of question.
void AnswerButtonAnimator::SetButtonsInteractable(bool value) const {
    for (const Animator& button : view.buttonsContainer.GetButtons())
        button.component<AnswerButton>()->SetInteractable(value);
    view.uiElements.saveButton.setInteractable(value);
    view.uiElements.moneyTreeButton.setInteractable(value);
    LifeLineManager::Instance->buttonsInteractable = value;
    BackOnGame::Instance->Interactable(value);
}

void AnswerButtonAnimator::StopCorrectDialogButtonTimerAnimation() const {
    AfterAnswerDialog::Instance->StopCorrectDialogButtonTimerAnimation();
}

bool AnswerButtonAnimator::IsCorrectAnswerDialogActive() const {
    return AfterAnswerDialog::Instance->IsCorrectAnswerDialogActive();
}

Routine AnswerButtonAnimator::ShowAllButtons() const {
    for (const Animator& button : view.buttonsContainer.GetButtons())
        button.play("reset_single");
    // All buttons are reset before this wait, so none from the last question is still showing when
    // they come in one by one.
    co_await Seconds(SHOW_DELAY_NEXT_LEVEL / speed());
    for (const Animator& button : view.buttonsContainer.GetButtons()) {
        button.play("game_button_show_single");
        co_await Seconds(BUTTON_SHOW_DELAY / speed());
    }
    LifeLineManager::Instance->StartHintReminder();
    // Only after the last button's delay, so the player cannot answer while some are still
    // missing.
    SetButtonsInteractable(true);
    GameManager::Instance->AnswersButtonsAnimationShowFinish();
}

// Ends after the last button's delay, so a routine that awaits it goes on when all have been told
// to hide.
Routine AnswerButtonAnimator::hideButtonsInTurn() const {
    for (const Animator& button : view.buttonsContainer.GetButtons()) {
        button.play("game_button_hide");
        co_await Seconds(BUTTON_SHOW_DELAY);
    }
}

const Animator& AnswerButtonAnimator::correctButton() const {
    return view.buttonsContainer.GetButtons().at(QuestionsManager::Instance->correct_answer_index);
}

void AnswerButtonAnimator::OnPlayerChoseAnswer(const Animator& button) {
    if (GameTimer::Instance)
        GameTimer::Instance->Pause();
    atmosphereController.FadeOut();
    // Locked at once, so no second answer can be chosen while the verdict is pending.
    SetButtonsInteractable(false);
    button.setTrigger("clicked");
    playBackground(view.uiElements.flashBackground, "flash_bg_click");
    AnswerExplainManager::Instance->SaveQuestion();
}

void AnswerButtonAnimator::OnPlayerCorrectAnswer(const Animator& button) {
    // Only the trigger is set here; effects and progress follow when the button enters and leaves
    // the state.
    button.setTrigger("correct");
}

void AnswerButtonAnimator::OnPlayerWrongAnswer(const Animator& button, int /*correctIndex*/) {
    QuestionsManager::Instance->ParsePreviewQuestion();
    button.setTrigger("wrong");
}

// No button was chosen, so the correct one plays a state of its own, and AnimationEnd treats its
// end like that of a wrong answer. Background and sound are started here because AnimationStart
// has no case for that state.
void AnswerButtonAnimator::TimeOut() {
    SetButtonsInteractable(false);
    AnswerExplainManager::Instance->SaveQuestion();
    QuestionsManager::Instance->ParsePreviewQuestion();
    correctButton().play("timer_wrong_answer_correct_flashing");
    playBackground(view.uiElements.flashBackground, "flash_bg_lose");
    AudioManager::Instance->playFail();
}

void AnswerButtonAnimator::FlashButtonAnimation(const Animator& first, const Animator& second) {
    first.play("game_button_hide");
    second.play("game_button_hide");
}

void AnswerButtonAnimator::AnimationStart(const std::string& state) const {
    if (state == "correct") {
        SetButtonsInteractable(false);
        AudioManager::Instance->playCorrect();
        ParticleEffectsManager::Instance->AnswerButtonConfetti(QuestionsManager::Instance->correct_answer_index);
        QuestionsProgressBar::Instance->setCorrect(questionsCounted());
        playBackground(view.uiElements.flashBackground, "flash_bg");
        playBackground(view.uiElements.backgroundLight, "start_game_anim");
    } else if (state == "wrong") {
        SetButtonsInteractable(false);
        // AnimationEnd does not act on this state, so the game is moved on once, by the end of the
        // wrong button's state.
        correctButton().play("correct_flashing");
        playBackground(view.uiElements.flashBackground, "flash_bg_lose");
        AudioManager::Instance->playFail();
    }
}

void AnswerButtonAnimator::AnimationEnd(const std::string& state) {
    if (state == "correct")
        OnCorrectAnimationEnd();
    else if (state == "wrong" || state == "timer_wrong_answer_correct_flashing")
        OnWrongAnimationEnd();
}

void AnswerButtonAnimator::OnCorrectAnimationEnd() {
    // The event hears of the answer before the continuation asks whether it is completed.
    if (EventsManager::Instance->eventInPlay())
        EventsManager::Instance->CorrectAnswerEvent();
    continueAfterDialog(true, [this] { AfterCorrectAnswerAnimationTask(); });
}

void AnswerButtonAnimator::OnWrongAnimationEnd() {
    if (EventsManager::Instance->eventInPlay())
        EventsManager::Instance->WrongAnswerEvent();
    continueAfterDialog(false, [this] { AfterWrongAnswerAnimationTask(); });
}

void AnswerButtonAnimator::AfterCorrectAnswerAnimationTask() {
    // Comes first, as AfterAnswerDialog::open demands of its continuation. It also runs when the
    // dialog was skipped.
    AfterAnswerDialog::Instance->CorrectAnswerDialogHide();
    // The ends are tested before the ordinary way on: the last NoLosing question, then a completed
    // event, then the top level of the other modes. Only when none applies do the buttons hide for
    // another question.
    if (isLastNoLosingQuestion()) {
        GameManager::Instance->IncreaseCurrentLevel();
        startRoutine(NoLoseEndGame());
    } else if (const Event* event = EventsManager::Instance->eventInPlay(); event && event->IsEventCompleted()) {
        startRoutine(EventEndGame());
    } else if (!isMode(GAME_MODE::NoLosing) && GameManager::Instance->current_lvl == GameVariables::questionsInGame) {
        endWithConfetti(GameEvent::GAME_WON);
    } else {
        startRoutine(HideAnswersButtons());
    }
}

Routine AnswerButtonAnimator::HideAnswersButtons() {
    co_await hideButtonsInTurn();
    if (isMode(GAME_MODE::Event)) {
        // NextLevel only starts a routine that waits first, so the lines below still hide the old
        // question before the next level is broadcast.
        NextLevel();
    } else if (FireBaseInit::Instance->ShowMoneyTreeInAnswerAnimation) {
        MoneyTreeProgress::Instance->ShowMoneyTreeNextLevel();
    } else {
        MoneyTreeProgress::Instance->UpdateMoneyTreeProgress();
        NextLevel();
    }
    QuestionsManager::Instance->HideQuestion();
    const int level = GameManager::Instance->current_lvl;
    view.uiElements.moneyShine.setColor(moneyShineAfter(level));
    FadeIn(level);
}

void AnswerButtonAnimator::NextLevel() {
    startRoutine(NextLevelTimeOut());
}

Routine AnswerButtonAnimator::NextLevelTimeOut() {
    co_await RealSeconds(SHOW_DELAY_NEXT_LEVEL / speed());
    // When the category dialog opens, the level change is not made here but left to
    // CategoryManager.
    if (IsNeedToShowCategoryDialog())
        CategoryManager::Instance->OpenCategoryDialogFromGameLevel();
    else
        NextLevelTask();
}

void AnswerButtonAnimator::NextLevelTask() {
    // Broadcast before the buttons return, so listeners can set up the new question while they are
    // still hidden.
    Bus::broadcast(GameEvent::GAME_NEXT_LEVEL);
    startRoutine(ShowAllButtons());
}

Routine AnswerButtonAnimator::NoLoseEndGame() const {
    co_await Seconds(endPause);
    endWithConfetti(GameEvent::NO_LOSE_GAME_END);
}

Routine AnswerButtonAnimator::EventEndGame() const {
    co_await Seconds(endPause);
    endWithConfetti(GameEvent::EVENT_GAME_END);
    EventsManager::Instance->CompleteCurrentPlayEvent();
}

// An event has its own rules for mistakes and is asked first. Otherwise isPlayerRewarded decides:
// while it is false the question is replaced, and once it is true the mistake counts.
void AnswerButtonAnimator::AfterWrongAnswerAnimationTask() {
    AfterAnswerDialog::Instance->CorrectAnswerDialogHide();
    if (const Event* event = EventsManager::Instance->eventInPlay())
        HandleEventModeUser(*event);
    else if (AdsManager::Instance->isPlayerRewarded)
        HandleSubsequentMistake();
    else
        startRoutine(HandleFirstMistake());
}

void AnswerButtonAnimator::HandleEventModeUser(const Event& event) {
    if (event.IsEventCompleted())
        startRoutine(EventEndGame());
    else
        HandleRegularEventMistake();
}

// Forgives the mistake by changing the question. With a limit of 2, the first mistake leaves
// isPlayerRewarded false and the second sets it, so both are forgiven and a third goes to
// HandleSubsequentMistake.
Routine AnswerButtonAnimator::HandleFirstMistake() {
    ++lose_money_dialog_shown;
    AdsManager::Instance->isPlayerRewarded =
        lose_money_dialog_shown >= FireBaseInit::Instance->CountToShowLoseAdDialogueInOneGame;
    co_await ChangeQuestion();
    RewardsManager::Instance->UseUnlimitedExtraLife();
    // Takes the forgiven question off the count that isLastNoLosingQuestion reads, so it does not
    // use up one of the game's questions.
    if (isMode(GAME_MODE::NoLosing))
        QuestionsManager::Instance->DecreaseAllAnsweredQuestionsInGame();
}

// The last question of a NoLosing game ends it even when answered wrongly, so no new question is
// fetched.
void AnswerButtonAnimator::HandleSubsequentMistake() {
    if (isLastNoLosingQuestion())
        startRoutine(NoLoseEndGameWithWrongAnswer());
    else
        HandleRegularMistake();
}

// In NoLosing the mistake is marked and costs progress on the money tree, but play goes on with
// another question. In the other modes it loses the game.
void AnswerButtonAnimator::HandleRegularMistake() {
    if (isMode(GAME_MODE::NoLosing)) {
        QuestionsProgressBar::Instance->setWrong(questionsCounted());
        MoneyTreeProgress::Instance->OnPlayerWrongAnswerNoLosing();
        ChangeQuestionAnimationStart();
    } else {
        Bus::broadcast(GameEvent::GAME_LOSE);
        QuestionsProgressBar::Instance->markWrong(questionsCounted());
    }
}

Routine AnswerButtonAnimator::NoLoseEndGameWithWrongAnswer() const {
    co_await Seconds(endPause);
    MoneyTreeProgress::Instance->OnPlayerWrongAnswerNoLosing();
    // The number of the last question, which is the only one that leads here.
    QuestionsProgressBar::Instance->setWrong(GameVariables::questionsInGame);
    endWithConfetti(GameEvent::NO_LOSE_GAME_END);
}

void AnswerButtonAnimator::ChangeQuestionAnimationStart() {
    startRoutine(ChangeQuestion());
}

Routine AnswerButtonAnimator::ChangeQuestion() {
    co_await EndOfFrame();
    SetButtonsInteractable(false);
    co_await EndOfFrame();
    co_await hideButtonsInTurn();
    QuestionsManager::Instance->HideQuestion();
    // The question is hidden before this pause and the new one called for after it, so the change
    // is not seen on screen.
    co_await Seconds(questionChangePause);
    Bus::broadcast(GameEvent::GAME_CHANGE_QUESTION);
    // Started but not awaited, so HandleFirstMistake finishes its bookkeeping while the buttons
    // are still coming in.
    startRoutine(ShowAllButtons());
}
