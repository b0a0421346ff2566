#pragma once

#include "platform/Geometry.h"
#include "platform/Service.h"
#include "platform/Sprite.h"

/// The running program and its window.
class Application : public Service<Application> {
public:
    /// Ends the program after this frame.
    virtual void quit() = 0;
    /// Restores the window and asks the desktop to put it in front.
    virtual void comeForward() = 0;

    /// The frame loop rests so as not to run faster than this.
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
    /// False when the processor does the drawing.
    virtual bool hasGraphicsProcessor() const = 0;

    /// In pixels.
    virtual Vec2 screenSize() const = 0;
    /// The part of the screen that nothing of the device covers, in pixels.
    virtual Rect safeArea() const = 0;
    /// What the window shows now.
    virtual Pixels captureScreen() = 0;
};
