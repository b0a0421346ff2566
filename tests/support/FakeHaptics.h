/*
 * Keeps the strength of each pulse, in order.
 */
#pragma once

#include "platform/Haptics.h"

#include <vector>

class FakeHaptics : public Haptics {
public:
    std::vector<Pulse> pulses;

    void pulse(Pulse strength) override { pulses.push_back(strength); }
};
