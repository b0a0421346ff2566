#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// Makes the back key quit from the bare main menu.
class BackMainMenu : public Component {
public:
    struct View {
        /// A control of the menu: while the player cannot reach it, something lies over the menu and owns the key.
        Button exitButton;
    };

    explicit BackMainMenu(View view) : view(std::move(view)) {}

    /// Writes the stored settings and progress to disk, and ends the game.
    static void quit();

private:
    void onBackKey() override;

    View view;
};
