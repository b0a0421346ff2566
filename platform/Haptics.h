/*
 * An interface for a haptic pulse at one of three strengths.
 */
#pragma once

#include "platform/Service.h"

class Haptics : public Service<Haptics> {
public:
    enum class Pulse { Light, Medium, Heavy };

    virtual void pulse(Pulse strength) = 0;
};
