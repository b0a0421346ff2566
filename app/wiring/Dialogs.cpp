/*
 * Gives a dialog its animator; the scene must hold "NAME.panel" and "NAME.backdrop" for it.
 */
#include "app/wiring/Wiring.h"

#include "foundation/ui/UIDialogAnimator.h"

void Wiring::animateDialog(Scene& scene, const std::string& name) {
    scene.add<UIDialogAnimator>(
        name, {.targetTransform = scene.node(name + ".panel"), .backgroundImage = scene.graphic(name + ".backdrop")});
}
