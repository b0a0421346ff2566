/*
 * Builds the services, then the scene, wires it, and only then begins the engine.
 */
#include "app/App.h"

#include "app/Options.h"
#include "app/wiring/Wiring.h"

App::App(const Options& options)
    : services(options), sceneCache(options.sceneFile), engine(options.sceneFile, options.assetsDir) {
    Wiring::all(engine.scene());
    engine.begin();
}
