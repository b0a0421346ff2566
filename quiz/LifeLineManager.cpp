/*
 * Takes a tap on a lifeline, charges for it, applies its effect to the answers and marks it as
 * used. Three lifelines do this in one tap, between beginUse and recordUse; the expert first opens
 * a dialog and is charged and recorded in FriendChosen. Game events drive the resets: a new
 * question clears the poll and the removed answers, and starting or leaving a game restores the
 * buttons. Poll, 50:50 and expert all choose among the answers still on screen, so they rely on
 * wrongIndexes being current.
 */
#include "quiz/LifeLineManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/PrefsController.h"
#include "foundation/SettingsManager.h"
#include "platform/engine/Random.h"
#include "progression/CurrencyManager.h"
#include "progression/EventsManager.h"
#include "progression/GemsManager.h"
#include "quiz/AnswerButton.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/FriendsDialogManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameTimer.h"
#include "quiz/GameVariables.h"
#include "quiz/GrayScaleAll.h"
#include "quiz/LifelineButtonsAnimations.h"
#include "quiz/LifelineRules.h"
#include "quiz/Parser.h"
#include "quiz/QuestionsManager.h"

#include <algorithm>

namespace {

// What recordUse needs to know of a lifeline; badgeDelay is the wait in seconds before its price
// badge turns grey.
struct Lifeline {
    const char* analyticsName;
    const char* counterKey;
    float badgeDelay;
};

/// By HINT_TYPE.
constexpr std::array<Lifeline, 4> lifelines{{
    {"audience", PrefsOptions::STATISTIC_USED_HINT, 0.8f},
    {"50_50", PrefsOptions::FLASH_USED_HINT, 0.8f},
    {"expert", PrefsOptions::SCIENTIST_USED_HINT, 0.1f},
    {"replace", PrefsOptions::CHANGEQUESTION_USED_HINT, 0.8f},
}};

std::size_t indexOf(HINT_TYPE hint_type) {
    return static_cast<std::size_t>(hint_type);
}

// The list must not be empty, because callers use the result as an index without a check.
std::size_t anyIndexOf(const auto& list) {
    return static_cast<std::size_t>(Random::range(0, static_cast<int>(list.size())));
}

LifelineButtonsAnimations& animationsOf(const Button& button) {
    return *button.component<LifelineButtonsAnimations>();
}

void AnimateHintButton(const Button& button) {
    animationsOf(button).PlayReminderAnimation();
}

bool costsGems() {
    return SettingsManager::Instance->IsGemCurrencyEnabled();
}

/// Opens the gems shop when it is true.
bool lacksGems() {
    // The gem check comes last because it can open the shop, which must not happen while gems are
    // off.
    return costsGems() && CurrencyManager::Instance &&
           CurrencyManager::Instance->CheckIfNotEnoughGems(LifeLineManager::HINTS_PRICE);
}

void pay() {
    if (costsGems() && CurrencyManager::Instance)
        GemsManager::Instance->UseGems(LifeLineManager::HINTS_PRICE, "lifeline_hint");
}

/// Pays for a lifeline, unless the gems are too few.
bool CheckIfNotEnoughGemsIfNeeded() {
    // The check has to precede the payment, and a true result means that nothing was charged.
    if (lacksGems())
        return true;
    pay();
    return false;
}

void pauseTimer() {
    if (GameTimer::Instance)
        GameTimer::Instance->Pause();
}

using Percentages = std::array<int, 4>;
// At 0.03 seconds a step the bars fill in about 0.3 seconds. A share of 60 percent adds 0.06 per
// step and ends at 0.6.
constexpr int pollSteps = 10;

/// Adds one step to each bar.
void setStatictis(const Percentages& percentages, const std::vector<AnswerButton*>& list) {
    // Shares and buttons pair by position, so the list may hold fewer than four buttons but never
    // more.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->SetStatistic(static_cast<float>(percentages[i]) / 100 / pollSteps);
}

void setTotalTextStatistic(const Percentages& percentages, const std::vector<AnswerButton*>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->SetTotalTextStatistic(static_cast<float>(percentages[i]) / 100);
}

// Both arguments are taken by value because the routine goes on after its caller has returned,
// when references to the caller's locals would dangle.
Routine setStatisticAnim(Percentages percentages, std::vector<AnswerButton*> list) {
    for (int step = 0; step < pollSteps; ++step) {
        co_await Seconds(0.03);
        setStatictis(percentages, list);
    }
    setTotalTextStatistic(percentages, list);
}

} // namespace

// The buttons are read from the member view, which works because view is declared before
// hintButtons and so is initialised first.
LifeLineManager::LifeLineManager(View given)
    : view(std::move(given)), hintButtons{view.statistic_hint, view.flash_hint, view.scientist_hint,
                                          view.changequestion_hint} {}

void LifeLineManager::awake() {
    Instance = this;
    listen(GameEvent::GAME_START, &LifeLineManager::OnGameStarted);
    listen(GameEvent::GAME_LOSE, &LifeLineManager::OnGameLose);
    listen(GameEvent::PLAYER_CHOSE_ANSWER, &LifeLineManager::PlayerClickAnswer);
    listen(GameEvent::GAME_NEXT_LEVEL, &LifeLineManager::OnNextLevel);
    // A replaced question brings new answers just as a new level does, so both events share one
    // handler.
    listen(GameEvent::GAME_CHANGE_QUESTION, &LifeLineManager::OnNextLevel);
    listen(GameEvent::GAME_LEFT, &LifeLineManager::onGameLeft);
}

void LifeLineManager::OnGameStarted() {
    if (FireBaseInit::Instance->LifelinePanelTopView)
        view.lifeline_panel_transform.setAsFirstSibling();
    else
        view.lifeline_panel_transform.setAsLastSibling();
    SetLifeLinesGemsPricesIconsVisibility();
    // Taps stay refused until another class allows them again; this class only ever turns them
    // off.
    buttonsInteractable = false;
    scientistAnswerCreated = false;
    isUsingLifeLines = false;
    hints_used_count = 0;
    view.scientistDialog.setActive(false);
    wrongIndexes.clear();
    resetStatictis();
    showUnusedButtons();
    if (GameManager::Instance->CURRENT_GAME_MODE == GAME_MODE::Event)
        startRoutine(SetHintButtonsEnabled());
}

void LifeLineManager::showUnusedButtons() const {
    for (const Button& button : hintButtons) {
        button.setInteractable(true);
        animationsOf(button).SetButtonEnabled(true);
    }
    view.changequestion_hint_go.setActive(GameManager::Instance->CURRENT_GAME_MODE != GAME_MODE::Event);
}

Routine LifeLineManager::SetHintButtonsEnabled() const {
    // The buttons reset their own look when the game starts.
    co_await EndOfFrame();
    // The change of question is left out: events hide its button, and recordUse does not store its
    // use.
    for (const HINT_TYPE hint_type : {HINT_TYPE::STATISTIC, HINT_TYPE::FLASH, HINT_TYPE::SCIENTIST}) {
        const bool used = EventsManager::Instance->IsHintUsed(hint_type);
        buttonOf(hint_type).setInteractable(!used);
        animationsOf(buttonOf(hint_type)).SetButtonEnabled(!used);
        if (used)
            SetGrayScaleToGemPrice(hint_type);
    }
}

void LifeLineManager::OnGameLose() {
    wrongIndexes.clear();
    resetStatictis();
    StopHintReminder();
}

void LifeLineManager::PlayerClickAnswer(const Animator& /*button*/) {
    resetStatictis();
    buttonsInteractable = false;
    StopHintReminder();
}

void LifeLineManager::OnNextLevel() {
    wrongIndexes.clear();
    resetStatictis();
    // The expert's button stays usable after the answer so that it can be read again. It is
    // retired here, once the question it was about is gone; the exchange makes this happen once
    // per answer.
    if (std::exchange(scientistAnswerCreated, false)) {
        view.scientist_hint.setInteractable(false);
        animationsOf(view.scientist_hint).PlayExpertHintSquashAnimation();
    }
}

void LifeLineManager::onGameLeft() {
    // Besides the poll and the reminder, this cancels a delayed greying, which could otherwise hit
    // a badge after the reset below.
    stopAllRoutines();
    // The next game's category picker opens over this panel before that game starts: it shows that game's lifelines,
    // none used yet, and none that acts before the game's first answers are shown.
    buttonsInteractable = false;
    SetLifeLinesGemsPricesIconsVisibility();
    // A lifeline taken just before leaving would otherwise end its animation in the used look, over the next game's.
    for (const Button& button : hintButtons)
        animationsOf(button).stopAnimations();
    showUnusedButtons();
}

const Button& LifeLineManager::buttonOf(HINT_TYPE hint_type) const {
    return hintButtons[indexOf(hint_type)];
}

void LifeLineManager::beginUse(HINT_TYPE hint_type) {
    StopHintReminder();
    // A wiggle still running would keep the use animation, and with it the used look, from starting.
    animationsOf(buttonOf(hint_type)).stopAnimations();
    AudioManager::Instance->playClick();
    // This is what marks the lifeline as used, and it also takes the button out of the reminder's
    // choice.
    buttonOf(hint_type).setInteractable(false);
}

// Does the bookkeeping common to all four lifelines: the lasting counter, the figures of this
// game, the event's list of used lifelines, the badge and the analytics.
void LifeLineManager::recordUse(HINT_TYPE hint_type) {
    const Lifeline& lifeline = lifelines[indexOf(hint_type)];
    PrefsController::increaseStastistic(lifeline.counterKey);
    isUsingLifeLines = true;
    ++hints_used_count;
    if (hint_type != HINT_TYPE::CHANGEQUESTION)
        EventsManager::Instance->SetUsedHints(hint_type);
    startRoutine(SetGrayScaleToGemPrice(hint_type, lifeline.badgeDelay));
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent("single_player_lifeline_icon_click", "lifeline", lifeline.analyticsName);
}

void LifeLineManager::SetLifeLinesGemsPricesIconsVisibility() const {
    const bool shown = costsGems();
    for (const Node& badge : view.lifeLinesGemsPricesIcons) {
        badge.setActive(shown);
        if (shown)
            badge.component<GrayScaleAll>()->SetAllToNormal();
    }
}

// Nothing is shown to grey while gems are off, so the routine then ends without waiting.
Routine LifeLineManager::SetGrayScaleToGemPrice(HINT_TYPE hint_type, float delay) const {
    if (!costsGems())
        co_return;
    co_await Seconds(delay);
    grayBadge(hint_type);
}

// The undelayed form, for lifelines that were already used before this game began.
void LifeLineManager::SetGrayScaleToGemPrice(HINT_TYPE hint_type) const {
    if (costsGems())
        grayBadge(hint_type);
}

void LifeLineManager::grayBadge(HINT_TYPE hint_type) const {
    view.lifeLinesGemsPricesIcons[indexOf(hint_type)].component<GrayScaleAll>()->SetAllToGray();
}

// Looked up on each call because the correct position changes with the question.
AnswerButton* LifeLineManager::correctButton() const {
    return view.answersButtons.at(Parser::Instance->correct_index);
}

// Gives three answers on a fresh question and one after 50:50, since wrongIndexes then holds the
// other two.
LifeLineManager::Buttons LifeLineManager::wrongButtonsOnScreen() const {
    Buttons wrong;
    for (AnswerButton* button : view.answersButtons)
        if (button != correctButton() && std::ranges::count(wrongIndexes, button) == 0)
            wrong.push_back(button);
    return wrong;
}

void LifeLineManager::statisticButtonClick(LifelineButtonsAnimations& lifelineButtonsAnimations) {
    // The order matters: the second test may open the shop or take the gems, so a tap that is not
    // accepted must stop at the first.
    if (!buttonsInteractable || CheckIfNotEnoughGemsIfNeeded())
        return;
    beginUse(HINT_TYPE::STATISTIC);
    lifelineButtonsAnimations.PlayJumpSquashAnimation();
    statisticHintCreate();
    recordUse(HINT_TYPE::STATISTIC);
}

void LifeLineManager::statisticHintCreate() {
    resetStatictis();
    Buttons list = wrongButtonsOnScreen();
    // The correct answer goes first, so the first generated share is its own. After 50:50 the list
    // has two entries, and the removed answers get no bar.
    list.insert(list.begin(), correctButton());
    const auto percentages =
        LifelineRules::GenerateNumbers(static_cast<int>(list.size()), GameManager::Instance->current_lvl);
    // The handle is kept so that resetStatictis can stop a fill that is still running.
    pollFill = startRoutine(setStatisticAnim(percentages, list));
}

void LifeLineManager::resetStatictis() const {
    // Stopping comes first, or a running fill would go on adding steps to the cleared bars.
    pollFill.stop();
    for (const AnswerButton* button : view.answersButtons)
        button->ResetStatistic();
}

void LifeLineManager::clickFlashHint(LifelineButtonsAnimations& lifelineButtonsAnimations) {
    if (!buttonsInteractable || CheckIfNotEnoughGemsIfNeeded())
        return;
    beginUse(HINT_TYPE::FLASH);
    lifelineButtonsAnimations.PlayJumpSquashAnimation();
    // Starts with all three wrong answers and takes one back out. If A is correct and C is spared,
    // B and D remain and are broadcast. Both indexes below exist because 50:50 works once a game,
    // so no answer has been removed before it.
    wrongIndexes = wrongButtonsOnScreen();
    const AnswerButton* spared = wrongIndexes[anyIndexOf(wrongIndexes)];
    std::erase(wrongIndexes, spared);
    Bus::broadcast(GameEvent::FLASH_HIHT, wrongIndexes[0]->animator(), wrongIndexes[1]->animator());
    recordUse(HINT_TYPE::FLASH);
}

void LifeLineManager::FriendHelpLifelineClick(LifelineButtonsAnimations& lifelineButtonsAnimations) {
    if (!buttonsInteractable)
        return;
    // Nothing is charged here, as the player may still close the dialog without choosing a friend.
    FriendHelpLifeline(true);
    lifelineButtonsAnimations.PlayBounceOnlyAnimationWithoutAlpha();
}

void LifeLineManager::FriendHelpLifeline(bool value) {
    // Closing is never refused: that would shut the player in.
    if (value && (!buttonsInteractable || (!scientistAnswerCreated && lacksGems())))
        return;
    StopHintReminder();
    AudioManager::Instance->playClick();

    FriendsDialogManager& dialog = *FriendsDialogManager::Instance;
    if (value) {
        pauseTimer();
        dialog.ShowFriendHelpDialog();
        scientistAnswerCreated ? dialog.ShowFriendAnswerPanel() : dialog.ShowChooseFriendPanel();
    } else {
        dialog.HideFriendHelpDialog();
        // Time resumes only while taps are accepted, so closing the dialog after an answer was
        // chosen does not restart the countdown.
        if (GameTimer::Instance && buttonsInteractable)
            GameTimer::Instance->Play();
    }
}

// Payment falls here and not at the opening, where the gems were only checked. Unlike the other
// lifelines this one skips beginUse, which would disable the button and keep the player from
// reopening the answer.
void LifeLineManager::FriendChosen() {
    AudioManager::Instance->playPhone();
    CreateScientistAnswer();
    pay();
    recordUse(HINT_TYPE::SCIENTIST);
}

void LifeLineManager::CreateScientistAnswer() {
    const Buttons candidates = wrongButtonsOnScreen();
    // The wrong letter that an unsure expert names beside the correct one. It comes from the
    // answers on screen, so after 50:50 it is the single wrong one left.
    const AnswerButton* doubt = candidates[anyIndexOf(candidates)];
    const std::string_view mode = LifelineRules::drawExpertMode(GameManager::Instance->current_lvl);
    SetScientistAnswerText(GameVariables::getAnswer(mode, correctButton()->GetLabel(), doubt->GetLabel()));
    scientistAnswerCreated = true;
}

void LifeLineManager::SetScientistAnswerText(const std::string& text) const {
    view.scientist_answer_text.setText(
        LanguageManager::Instance->FixArabianIfNeed(LifelineRules::tidyExpertText(text)));
}

// Starts the switch but leaves wrongIndexes alone; OnNextLevel clears it when GAME_CHANGE_QUESTION
// arrives.
void LifeLineManager::changeQuestion(LifelineButtonsAnimations& lifelineButtonsAnimations) {
    if (!buttonsInteractable || CheckIfNotEnoughGemsIfNeeded())
        return;
    beginUse(HINT_TYPE::CHANGEQUESTION);
    lifelineButtonsAnimations.PlayRotationAnimation();
    pauseTimer();
    AnswerButtonAnimator::Instance->ChangeQuestionAnimationStart();
    resetStatictis();
    // The replacement is counted when it appears, and is not a further question.
    QuestionsManager::Instance->DecreaseAllAnsweredQuestionsInGame();
    recordUse(HINT_TYPE::CHANGEQUESTION);
}

void LifeLineManager::StartHintReminder() {
    // Stopping the earlier routine first keeps two reminders from running side by side.
    StopHintReminder();
    hintReminderCoroutine = startRoutine(HintReminderCoroutine());
}

Routine LifeLineManager::HintReminderCoroutine() const {
    for (;;) {
        co_await Seconds(Random::range(5.f, 8.f));
        // The list is rebuilt in each round because lifelines may be used during the wait. When
        // none is left the routine ends for good, until StartHintReminder is called again.
        std::vector<Button> unused;
        std::ranges::copy_if(hintButtons, std::back_inserter(unused), &Button::interactable);
        if (unused.empty())
            co_return;
        AnimateHintButton(unused[anyIndexOf(unused)]);
        co_await Seconds(0.3);
    }
}
