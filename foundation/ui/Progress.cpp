/*
 * Turns one fraction into a label, a fill and the place of the end dot.
 */
#include "foundation/ui/Progress.h"

#include "platform/Strings.h"

#include <cmath>

void Progress::setProgress(float value) {
    constexpr float radius = 94;
    const float angle = 6.28f * value;
    // The cast cuts off, so 0.999 still reads 99%.
    view.text.setText(Strings::format("{0:0}%", static_cast<int>(value * 100)));
    view.field.setFillAmount(value);
    // Sine gives x because the angle runs clockwise from the top: 0.25 puts the dot at about (94,
    // 0).
    view.dot_end.setPosition({radius * std::sin(angle), radius * std::cos(angle)});
}
