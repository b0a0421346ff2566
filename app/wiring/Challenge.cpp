/*
 * Gives the challenge manager its texts and icons, a default picture, and the animator of the
 * "challenge_done" dialog, which must be in the scene by then.
 */
#include "app/wiring/Wiring.h"
#include "progression/ChallengeManager.h"

void Wiring::challenge(Scene& scene) {
    const ChallengeManager::View view{
        .challenge_description = scene.text("challenge.description"),
        .challenge_icon = scene.image("challenge.icon"),
        .challenge_lock_icon = scene.node("challenge.seal"),
        .challenge_default_sprite = Sprite::named("modes/daily"),
        .dialog_animator = scene.animator("challenge_done"),
    };
    scene.add<ChallengeManager>("managers", view);
}
