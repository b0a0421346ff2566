/*
 * Blinks a field's background between red and its own tint, changing every 0.2 seconds.
 */
#include "foundation/ui/ErrorBlink.h"

Routine ErrorBlink::blinkErrorForm(InputField field) {
    constexpr double beat = 0.2;
    const auto background = field.child<Graphic>("background");
    // The first tint seen under a field's name is kept, so a blink that starts while another holds
    // the field red doesn't take red for the tint.
    const Color tint = ownTints.try_emplace(field.name(), background.color()).first->second;

    background.setColor(redColor);
    for (const Color next : {tint, redColor, tint}) {
        co_await Seconds(beat);
        background.setColor(next);
    }
}
