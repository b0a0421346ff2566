/*
 * Writes the ladder's prizes and the current amount, and swaps the two closing hints, using
 * routines for the delayed changes.
 */
#include "quiz/MoneyTree.h"

#include "quiz/GameEvent.h"
#include "quiz/GameVariables.h"

void MoneyTree::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &MoneyTree::onGameLeft);
}

void MoneyTree::onGameLeft() {
    // Stops a pending hint or amount change from arriving after the game was left.
    stopAllRoutines();
    showSkipHint(false);
}

void MoneyTree::createMoneyTreeTexts() const {
    // Answering the first question leads to level 2.
    int level = 2;
    for (const Text& label : view.moneys_text)
        label.setText(GameVariables::GetLevelPrizeString(level++));
}

void MoneyTree::setMoneyWrong(const std::string& value) {
    view.moneyAnimator.play(text_add_animation);
    // The text changes 0.06 s into the animation; the routine holds its own copy of the value.
    startRoutine(setMoneyInMidShake(value));
}

Routine MoneyTree::setMoneyInMidShake(std::string value) const {
    co_await Seconds(0.06);
    setMoney(value);
}

void MoneyTree::ShowMoneyTreeSkipText() const {
    // Without this, a close hint still waiting out its second would replace the skip hint.
    hintChange.stop();
    showSkipHint(true);
}

void MoneyTree::HideMoneyTreeSkipText() {
    hintChange.stop();
    hintChange = startRoutine(showCloseHintLater());
}

Routine MoneyTree::showCloseHintLater() const {
    co_await Seconds(1);
    showSkipHint(false);
}

void MoneyTree::showSkipHint(bool shown) const {
    view.moneyTreeSkipText.setActive(shown);
    view.moneyTreeCloseText.setActive(!shown);
}
