#pragma once

#include "platform/Scene.h"
#include "platform/desktop/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryStore.h"
#include "tests/support/TempDir.h"

/// The running engine on a scene of a few lines, for testing a component or a control without the game around it.
class Workbench : private Clock {
public:
    /// `items` is QML, and may use the game's controls. A fault that the test does not clear fails it.
    explicit Workbench(const std::string& items);
    ~Workbench() override;

    /// In frames of a hundredth of a second.
    void wait(double seconds);
    void frame(double seconds = 0.01);

    LogCapture log;
    MemoryStore store;
    FakeAudio audio;

private:
    double now() const override { return time; }
    void sleep(int) override {}
    void spinUntil(double) override {}

    TempDir folder;
    double time = 0;

public:
    desktop::Runtime runtime;
    Scene& scene = runtime.scene();
};
