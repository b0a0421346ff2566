#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// A wreath around an avatar that grows richer with a count of wins.
class AvatarWreath : public Component {
public:
    struct View {
        Image wreath1;
        Image wreath2;
        Image wreath3;
        Color bronze{0.8f, 0.49803922f, 0.19607843f, 1};
        Color silver{0.7058824f, 0.7058824f, 0.7058824f, 1};
        Color gold{100, 84.3f, 0, 1};
    };

    explicit AvatarWreath(View view) : view(std::move(view)) {}

    void wreathCreate(int value);
    void hideAll();

private:
    View view;
};
