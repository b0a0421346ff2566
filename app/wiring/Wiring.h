#pragma once

#include "platform/Scene.h"

/// Builds the components, hands them their scene objects and binds the controls: one function, in a file of its own,
/// for each screen.
namespace Wiring {

/// Calls the others. Its order is the order in which components wake, and so the order of the bus's listeners.
void all(Scene& scene);

/// Gives a Dialog its way of coming and going.
void animateDialog(Scene& scene, const std::string& name);

void toasts(Scene& scene);
void coreServices(Scene& scene);
void languages(Scene& scene);
void settings(Scene& scene);
/// Before gameScreen: the ladder must hear of a new game before the game's controller does.
void moneyTree(Scene& scene);
void gameScreen(Scene& scene);
void lifelines(Scene& scene);
void afterAnswer(Scene& scene);

void mainMenu(Scene& scene);
void menuDialogs(Scene& scene);

void categoryPicker(Scene& scene);
void gameEnd(Scene& scene);
void wallet(Scene& scene);
void events(Scene& scene);
void challenge(Scene& scene);
void onboarding(Scene& scene);
void propertyShop(Scene& scene);

void hostedServices(Scene& scene);
void duelMenu(Scene& scene);
void duelScreen(Scene& scene);

} // namespace Wiring
