#include "app/wiring/Wiring.h"

void Wiring::all(Scene& scene) {
    // What everything else stands on.
    toasts(scene);
    coreServices(scene);
    languages(scene);
    settings(scene);

    // Start-up and the main menu.
    mainMenu(scene);

    // The single-player game.
    gameScreen(scene);

    // Gems, challenge, events and the property shop.

    // Duels.

    // Hosted services and onboarding.
}
