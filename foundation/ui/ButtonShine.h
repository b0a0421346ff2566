#pragma once

#include "platform/engine/Component.h"

/// A streak of light that sweeps across a button again and again.
class ButtonShine : public Component {
public:
    struct View {
        Node shine;
        float offset = 0; ///< It runs from this far left of its place to this far right.
        float speed = 0;  ///< Seconds a sweep.
        float minDelay = 0;
        float maxDelay = 0;
    };

    explicit ButtonShine(View view) : view(std::move(view)) {}

    void animateButtonShine();

private:
    void start() override { animateButtonShine(); }

    View view;
};
