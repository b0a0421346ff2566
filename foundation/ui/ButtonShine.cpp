/*
 * Sweeps a streak to the right, puts it back at the left and starts over, with a new random delay
 * before each sweep.
 */
#include "foundation/ui/ButtonShine.h"

#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

void ButtonShine::animateButtonShine() {
    Tweens::moveX(view.shine, view.offset, view.speed)
        .ease(Ease::Linear)
        .delay(Random::range(view.minDelay, view.maxDelay))
        .onComplete(guarded([this] {
            view.shine.setPosition({-view.offset, view.shine.position().y});
            animateButtonShine();
        }));
}
