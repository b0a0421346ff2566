/*
 * Gives the toast banner its node and its text.
 */
#include "app/wiring/Wiring.h"
#include "platform/local/ToastBanner.h"

void Wiring::toasts(Scene& scene) {
    scene.add<local::ToastBanner>("managers", {.banner = scene.node("toast"), .text = scene.text("toast.text")});
}
