/*
 * Rotates its node each frame while a routine alters the speed twice a second, as long as the
 * component is enabled.
 */
#include "quiz/Flip.h"

#include "platform/engine/Time.h"

#include <cmath>

void Flip::onEnable() {
    startRoutine(waver());
}

void Flip::update() {
    node().setRotation(std::fmod(node().rotation() + view.speed * Time::delta(), 360.f));
}

Routine Flip::waver() {
    for (;;) {
        co_await RealSeconds(0.5);
        view.speed -= view.i;
        // With the defaults the speed goes 10, 8, 10, 8, since both values reach the limit and
        // turn the step round.
        if (std::abs(view.speed) >= 5)
            view.i = -view.i;
    }
}
