#pragma once

#include "platform/Haptics.h"

namespace desktop {

/// A desktop has nothing to shake.
class NoHaptics : public Haptics {
public:
    void pulse(Pulse) override {}
};

} // namespace desktop
