/*
 * Refits a background whenever the component is enabled. A text that changes in between needs a
 * call to ResizeBackground.
 */
#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Sizes a background to the text on it.
class TextBackgroundResizer : public Component {
public:
    struct View {
        Text sourceText;
        Node background;
        // Added once to each axis, not once to each side.
        Vec2 padding{20, 10};
        // Limits the size with the padding included.
        Vec2 maxSize{300, 100};
    };

    explicit TextBackgroundResizer(View view) : view(std::move(view)) {}

    void ResizeBackground();

private:
    void onEnable() override { ResizeBackground(); }

    View view;
};
