#pragma once

#include "platform/engine/Component.h"

/// Closes the menu's dialogs when a link or a notification starts a game underneath them.
class MenuDialogCloser : public Component {
public:
    struct View {
        std::vector<Node> dialogs;
    };

    explicit MenuDialogCloser(View view) : view(std::move(view)) {}

private:
    void awake() override;
    void closeAll();

    View view;
};
