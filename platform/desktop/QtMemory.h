/*
 * Declares the Memory implementation that releases Qt's graphics caches and spare heap pages.
 */
#pragma once

#include "platform/Memory.h"

namespace desktop {

class QtMemory : public Memory {
public:
    void unloadUnusedAssets() override;
    void collectGarbage() override;
};

} // namespace desktop
