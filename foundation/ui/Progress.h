#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// A percentage ring of radius 94 with a label and a dot at each end of the filled arc.
class Progress : public Component {
public:
    struct View {
        Image field; ///< Fills clockwise from the top.
        Text text;
        Node dot_end; ///< The layout puts it at the ring's centre.
        Node dot_begin;
    };

    explicit Progress(View view) : view(std::move(view)) {}

    /// From 0 to 1.
    void setProgress(float value);

private:
    View view;
};
