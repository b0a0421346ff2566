#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// One block of the ladder, with its fire, its blinking glow and its punches. Disabling it puts all three out.
class PinFlashing : public Component {
public:
    struct View {
        Image plate;
        Node fire1;
        Node fire2;
        /// The glow.
        Graphic bg;
        /// The top prize, which never burns.
        bool isCorvantiske = false;
    };

    // All divided by the animation speed.
    static constexpr float PUNCH_DURATION = 0.6f;
    static constexpr float PUNCH_DELAY = 1;
    static constexpr float FADE_DURATION = 0.1f;
    static constexpr float BG_FADE_DURATION = 2;

    explicit PinFlashing(View view) : view(std::move(view)) {}

    /// `revealed` tells the scene that the plate is a bright one, which needs dark lettering.
    void setSprite(const Sprite& sprite, bool revealed = true) const;
    void Reset();
    void clearBg() const;
    void ShowFire(bool value) const;

    /// After a pause the block becomes the current one, and the one just passed stops blinking.
    void Punch();
    /// Reveals the block.
    void PunchWhithNewBg(const Sprite& sprite, float delay);

    /// The glow blinks by these two calling each other.
    void FadeOut();
    void FadeIn();

private:
    void onDisable() override { Reset(); }

    View view;
    /// The blinks that are left.
    int fade_time_out = 2;
};
