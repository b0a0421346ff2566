/*
 * Animates one block of the ladder through tweens whose callbacks do the follow-up work. A punch
 * lights the fire or swaps the plate once its delay is over, while FadeOut and FadeIn start each
 * other until fade_time_out falls below zero. Reset stops the glow and the punches, puts the fire
 * out and refills that count.
 */
#include "quiz/PinFlashing.h"

#include "foundation/SettingsManager.h"
#include "platform/engine/Tween.h"
#include "quiz/MoneyTreeProgress.h"

namespace {

constexpr Color noGlow{1, 1, 1, 0};

float paced(float seconds) {
    return seconds / SettingsManager::Instance->GameAnimationsSpeed;
}

Tween punchAfter(const Node& block, float delay) {
    return Tweens::punchScale(block, {0.1f, 0.1f}, paced(PinFlashing::PUNCH_DURATION), 0, 0).delay(paced(delay));
}

} // namespace

void PinFlashing::setSprite(const Sprite& sprite, bool revealed) const {
    view.plate.setSprite(sprite);
    node().setLook("revealed", revealed);
}

void PinFlashing::Reset() {
    // From 4 the glow brightens five times, at 4, 3, 2, 1 and 0, because FadeOut goes on as long
    // as the count is not negative.
    fade_time_out = 4;
    clearBg();
    ShowFire(false);
}

void PinFlashing::clearBg() const {
    // The tweens go first, or a running fade would write over the colour set below.
    Tweens::kill(view.bg);
    Tweens::kill(node());
    view.bg.setColor(noGlow);
}

void PinFlashing::ShowFire(bool value) const {
    if (view.isCorvantiske)
        return;
    view.fire1.setActive(value);
    view.fire2.setActive(value);
}

void PinFlashing::Punch() {
    punchAfter(node(), PUNCH_DELAY).onStart([this] {
        ShowFire(true);
        MoneyTreeProgress::Instance->stopPrevious();
    });
}

void PinFlashing::PunchWhithNewBg(const Sprite& sprite, float delay) {
    punchAfter(node(), delay).onStart([this, sprite] {
        view.plate.setAlpha(0.1f);
        setSprite(sprite);
        Tweens::fade(view.plate, 1, paced(BG_FADE_DURATION)).relative().ease(Ease::InOutBounce);
    });
}

void PinFlashing::FadeOut() {
    Tweens::fade(view.bg, 0.5f, paced(FADE_DURATION)).ease(Ease::InOutBounce).onComplete([this] {
        if (fade_time_out >= 0)
            FadeIn();
        else
            view.bg.setColor(noGlow);
    });
}

void PinFlashing::FadeIn() {
    Tweens::fade(view.bg, 1, paced(FADE_DURATION)).relative().ease(Ease::InOutBounce).onComplete([this] {
        --fade_time_out;
        FadeOut();
    });
}
