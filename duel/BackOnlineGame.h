#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Turns the back key, and its twin on the screen, into the question whether to give up.
class BackOnlineGame : public Component {
public:
    struct View {
        Button giveUpButton;
    };

    explicit BackOnlineGame(View view) : view(std::move(view)) {}

    void Interactable(bool value);
    void askToGiveUp() const;

private:
    void onBackKey() override { askToGiveUp(); }

    View view;
    bool interactable = false;
};
