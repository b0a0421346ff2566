#pragma once

#include "foundation/AudioManager.h"

/// Ticks when its object first appears.
class AnimationSoundTick : public Component {
    void awake() override { AudioManager::Instance->playTick(); }
};
