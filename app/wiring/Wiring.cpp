#include "app/wiring/Wiring.h"

void Wiring::all(Scene& scene) {
    // What everything else stands on.
    toasts(scene);
    coreServices(scene);
    languages(scene);
    settings(scene);

    // The single-player game.
    moneyTree(scene);
    gameScreen(scene);
    lifelines(scene);
    afterAnswer(scene);
    categoryPicker(scene);
    gameEnd(scene);

    // Start-up and the main menu. After the game, so that it hears GAME_EXIT when it is back on screen.
    mainMenu(scene);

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
