#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Routine.h"

#include <map>

/// Points the player at a field that was filled in wrongly.
class ErrorBlink {
public:
    static constexpr Color redColor{0.875f, 0.275f, 0.094f, 1};

    /// Flashes the field red twice. It ends on the field's own tint even when blinks overlap.
    Routine blinkErrorForm(InputField field);

private:
    std::map<std::string, Color> ownTints;
};
