#pragma once

#include "platform/engine/Component.h"

/// Turns a decoration for ever, at a speed that wavers.
class Flip : public Component {
public:
    struct View {
        /// Degrees a second.
        float speed = 10;
        /// What the speed changes by, twice a second.
        float i = 2;
    };

    explicit Flip(View view) : view(view) {}

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    void update() override;

    Routine waver();

    View view;
};
