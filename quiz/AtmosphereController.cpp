/*
 * Tints the background light by level and fades its alpha. Each change first kills the running
 * fade, which would otherwise go on altering the new colour.
 */
#include "quiz/AtmosphereController.h"

namespace {

constexpr Color noGlow{0, 0, 0, 0};
constexpr Color atmoYellowColor{1, 0.66f, 0, 0};
constexpr Color atmoRedColor{1, 0.37f, 0, 0};

} // namespace

Color AtmosphereController::GetColorForLevel(int level) {
    // Level 4 gives no glow, 5 to 9 yellow, 10 and up red.
    if (level <= 4)
        return noGlow;
    return level <= 9 ? atmoYellowColor : atmoRedColor;
}

void AtmosphereController::ResetAtmosphere() {
    fade.kill();
    backgroundAtmoLight.setColor(noGlow);
}

void AtmosphereController::FadeOut() {
    fade.kill();
    fade = Tweens::fade(backgroundAtmoLight, 0, 0.1f).ease(Ease::InOutBounce);
}

void AtmosphereController::FadeIn(int level) {
    fade.kill();
    const Color color = GetColorForLevel(level);
    // The tints have zero alpha, so the light starts unseen and rises to 0.45.
    backgroundAtmoLight.setColor(color);
    if (color != noGlow)
        fade = Tweens::fade(backgroundAtmoLight, 0.45f, 5).ease(Ease::InOutBounce);
}
