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
    moneyTree(scene);
    gameScreen(scene);
    lifelines(scene);
    afterAnswer(scene);
    categoryPicker(scene);
    gameEnd(scene);

    // Gems, challenge, events and the property shop.
    wallet(scene);
    events(scene);
    challenge(scene);
    propertyShop(scene);

    // Duels.
    duelMenu(scene);
    duelScreen(scene);

    // Hosted services and onboarding.
    hostedServices(scene);
    onboarding(scene);
}
