#pragma once

#include <string>

namespace desktop {

/// Has Qt keep the compiled scene in a folder of this program and this scene alone, and removes the folders of earlier
/// ones. Left to itself, Qt 6.4 uses a cached file once more after the base of its base type has changed, and then
/// writes aliases to the wrong properties. It must come before the first scene is built.
struct SceneCache {
    explicit SceneCache(const std::string& sceneFile);
};

} // namespace desktop
