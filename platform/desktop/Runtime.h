#pragma once

#include "platform/Application.h"

#include <memory>
#include <string>

class Scene;

namespace desktop {

class GameWindow;

/// The window, the scene in it and the frame loop that moves both.
class Runtime : public Application {
public:
    /// Builds the scene, which is then to be wired. Throws when its files are faulty.
    Runtime(const std::string& sceneFile, const std::string& assetsDir);
    ~Runtime() override;

    Scene& scene();
    GameWindow& window();

    /// Ends the wiring: wakes the components and shows the window.
    void begin();
    /// One frame, as long as the clock says the last one was. While the game is paused it only takes input.
    void frame(bool draw = true);
    /// Runs frames until the player or the system ends the game.
    void run();

    void setPaused(bool paused);
    bool isPaused() const { return paused; }
    bool hasQuit() const { return quitting; }

    void quit() override { quitting = true; }
    void comeForward() override;
    void setTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    bool hasGraphicsProcessor() const override;
    Vec2 screenSize() const override;
    Rect safeArea() const override;
    Pixels captureScreen() override;

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
    double frameStart = 0;
    int frameRate = 60;
    bool paused = false;
    bool quitting = false;
};

} // namespace desktop
