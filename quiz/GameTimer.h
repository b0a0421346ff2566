#pragma once

#include "platform/engine/Component.h"
#include "quiz/CountdownRing.h"

/// The optional 30 seconds for an answer. With the setting off it hides itself and does nothing. There is no Instance
/// until its object has been shown once.
class GameTimer : public Manager<GameTimer> {
public:
    using View = CountdownRing::View;

    explicit GameTimer(View view);

    /// Fills the ring and holds it.
    void Reset();
    void Play();
    void Pause();
    void Restart();
    void End();
    bool IsTimerActive() const { return node().activeSelf(); }

private:
    void awake() override { Instance = this; }
    void onEnable() override { Reset(); }
    void update() override;

    CountdownRing ring;
    bool pause = false;
};
