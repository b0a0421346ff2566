/*
 * Shows a game's answers as a row of pins numbered from 1. A verdict changes the pin's picture and
 * punches it, and when the punch ends the next pin becomes the current one. An index without a pin
 * changes nothing on screen.
 */
#include "quiz/QuestionsProgressBar.h"

#include "foundation/PrefsController.h"
#include "quiz/GameEvent.h"

void QuestionsProgressBar::awake() {
    Instance = this;
    listen(GameEvent::GAME_LEFT, &QuestionsProgressBar::onGameLeft);
}

void QuestionsProgressBar::setActiveProgressBar(bool value) const {
    for (const Image& pin : view.pin_list)
        pin.setActive(value);
}

void QuestionsProgressBar::Clear() {
    for (const Image& pin : view.pin_list) {
        // Stopped first, or a running punch would go on changing the scale reset below.
        Tweens::kill(pin);
        pin.setScale(1);
        pin.setSprite(view.pin_default_sprite);
    }
    view.pin_list.front().setSprite(view.pin_current_sprite);
    all_correct_answers_in_game = 0;
}

void QuestionsProgressBar::setCorrect(int index) {
    ++all_correct_answers_in_game;
    mark(index, view.pin_correct_sprite);
}

void QuestionsProgressBar::setWrong(int index) const {
    // The lasting statistic grows only for an index that has a pin; markWrong shows the same
    // verdict without counting.
    if (hasPin(index))
        PrefsController::increaseStastistic(PrefsOptions::WRONG_ANSWERS_COUNT);
    markWrong(index);
}

void QuestionsProgressBar::markWrong(int index) const {
    mark(index, view.pin_wrong_sprite);
}

bool QuestionsProgressBar::hasPin(int index) const {
    return index >= 1 && index <= std::ssize(view.pin_list);
}

void QuestionsProgressBar::mark(int index, const Sprite& verdict) const {
    if (!hasPin(index))
        return;
    const Image& pin = view.pin_list[index - 1];
    pin.setSprite(verdict);
    const Tween punch = Punch(pin);
    // With numbers from 1, pin_list[index] is the pin after this one. The last pin has no
    // successor to light.
    if (hasPin(index + 1))
        punch.onComplete([next = view.pin_list[index], current = view.pin_current_sprite] {
            next.setSprite(current);
            Punch(next);
        });
}

Tween QuestionsProgressBar::Punch(const Image& pin) {
    return Tweens::punchScale(pin, {0.2f, 0.2f}, 0.6f, 0, 0);
}
