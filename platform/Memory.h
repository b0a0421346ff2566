#pragma once

#include "platform/Service.h"

/// Gives memory back. Both take a moment and have finished when they return.
class Memory : public Service<Memory> {
public:
    /// Drops cached pictures that nothing shows.
    virtual void unloadUnusedAssets() = 0;
    virtual void collectGarbage() = 0;
};
