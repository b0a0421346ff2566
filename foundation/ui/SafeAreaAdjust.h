#pragma once

#include "platform/engine/Component.h"

/// Stretches a background over the screen's unsafe margins and lowers a panel, once.
class SafeAreaAdjust : public Component {
public:
    struct View {
        Node backgroundImage; ///< Fills its parent.
        Node panel;
    };

    explicit SafeAreaAdjust(View view) : view(std::move(view)) {}

    void AdjustSafeArea();

private:
    void awake() override { AdjustSafeArea(); }

    View view;
    bool isAdjusted = false;
};
