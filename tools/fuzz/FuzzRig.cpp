/*
 * Puts one input into a running game, plays until the menu is back and then resets the store and
 * the recorders. The game itself lives on between inputs. Targets move it along with follow() and
 * wait(), and feed() uses the same steps to get home.
 */
#include "tools/fuzz/FuzzRig.h"

#include "platform/Strings.h"
#include "platform/engine/Faults.h"
#include "tools/monkey/Errand.h"

FuzzRig::FuzzRig()
    : game({.remote = {{"explanation_dialog", true}}, .stored = {{"TOTAL_MONEY_WIN_LONG", "50000"}}}),
      storedAtFirst(store.values) {}

void FuzzRig::feed(Target target, const std::string& input) {
    target(*this, input);

    const Errand& goHome = Errand::goHome();
    for (int steps = 0; !game.canTap("menu.play"); ++steps) {
        // At a third of a second for each step, a patience of 900 gives up after 300 seconds of
        // play.
        if (steps == goHome.patience)
            throw std::runtime_error("No way back to the menu from: " + Strings::join(game.controls(), " "));
        step(goHome, steps);
    }
    if (!Faults::reported().empty())
        throw std::runtime_error(Faults::reported().front());

    store.values = storedAtFirst;
    game.log.lines.clear();
    game.analytics.events.clear();
    game.audio.effects.clear();
}

void FuzzRig::follow(const char* errand, int steps) {
    for (int number = 0; number < steps; ++number)
        step(Errand::named(errand), number);
}

void FuzzRig::wait(int steps) {
    for (; steps > 0; --steps)
        game.frame(Driver::slowFrame);
}

void FuzzRig::step(const Errand& errand, int number) {
    if (const auto controls = errand.nextSteps(game.controls()); !controls.empty()) {
        const std::string& control = controls[number % controls.size()];
        // Of the numbers 0 to 3, 0 taps the listed answer and 1 to 3 tap the right one, if it is
        // in reach.
        const bool knowsIt =
            control.starts_with("game.answer.") && number % 4 != 0 && game.canTap(game.correctAnswer());
        game.Driver::tap(knowsIt ? game.correctAnswer() : control);
    }
    // Time passes even when there is nothing to tap, so that a screen can move on by itself.
    wait(1);
}
