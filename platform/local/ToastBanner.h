#pragma once

#include "platform/Toasts.h"
#include "platform/Widgets.h"
#include "platform/engine/Component.h"

#include <deque>

namespace local {

/// Toasts, drawn in the game's own window.
class ToastBanner : public Component, public Toasts {
public:
    struct View {
        Node banner;
        Text text;
    };

    explicit ToastBanner(View view) : view(std::move(view)) {}

    void show(const std::string& text, Length length) override;

private:
    Routine showAll();

    View view;
    /// The first is the one on the screen.
    std::deque<std::pair<std::string, Length>> queue;
};

} // namespace local
