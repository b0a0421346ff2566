/*
 * Puts the general components on the "managers" node, where other wiring adds its own. The parser
 * comes last and is the only one given a piece of the scene, the menu.
 */
#include "app/wiring/Wiring.h"
#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/FrameRateManager.h"
#include "foundation/Managers.h"
#include "foundation/SavingNotice.h"
#include "foundation/Toast.h"
#include "quiz/Parser.h"

void Wiring::coreServices(Scene& scene) {
    scene.add<Managers>("managers");
    scene.add<AudioManager>("managers");
    scene.add<FrameRateManager>("managers");
    scene.add<Toast>("managers");
    scene.add<SavingNotice>("managers");
    scene.add<FireBaseInit>("managers");
    scene.add<Parser>("managers", {.main_menu = scene.node("menu")});
}
