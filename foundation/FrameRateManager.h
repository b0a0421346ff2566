#pragma once

#include "platform/engine/Component.h"

/// Holds every frame to the target rate: it sleeps for most of what is left of the frame and spins for the rest.
class FrameRateManager : public Manager<FrameRateManager> {
public:
    void SetFrameRate(float rate);

    float TargetFrameRate = 60;

protected:
    void awake() override;
    void onPause(bool paused) override;

private:
    Routine paceFrames();

    /// The planned end of this frame, in seconds of real time.
    double currentFrameTime = 0;
};
