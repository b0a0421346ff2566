#pragma once

#include "app/Services.h"
#include "platform/desktop/Runtime.h"
#include "platform/desktop/ui/SceneCache.h"

struct Options;

/// The whole game: its services, and its scene wired and awake. Needs the Qt application and a Clock.
class App {
public:
    /// Throws std::runtime_error, worded for the player, when the game cannot start.
    explicit App(const Options& options);

    desktop::Runtime& runtime() { return engine; }

private:
    Services services;
    desktop::SceneCache sceneCache;
    desktop::Runtime engine;
};
