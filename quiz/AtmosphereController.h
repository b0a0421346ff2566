#pragma once

#include "platform/engine/Tween.h"

/// The glow behind the game, which warms as the ladder is climbed.
class AtmosphereController {
public:
    explicit AtmosphereController(Image backgroundAtmoLight) : backgroundAtmoLight(std::move(backgroundAtmoLight)) {}

    void ResetAtmosphere();
    void FadeOut();
    /// Lights the glow that passing `level` has earned.
    void FadeIn(int level);
    static Color GetColorForLevel(int level);

private:
    Image backgroundAtmoLight;
    Tween fade;
};
