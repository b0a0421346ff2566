#pragma once

#include "platform/engine/Component.h"

/// Tells the player when progress stops reaching the disk: once, and again only after a save has worked in between.
class SavingNotice : public Manager<SavingNotice> {
protected:
    void awake() override { Instance = this; }
    void update() override;

private:
    bool told = false;
};
