/*
 * Wraps a few lines of QML in a scene with the game's controls and runs the engine on it. Its
 * clock advances only through frame(), so game time does not depend on the machine's speed.
 */
#include "tests/support/Workbench.h"

#include "app/Options.h"
#include "platform/engine/Faults.h"

#include <QByteArray>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

Options packaged() {
    Options options;
    options.fillDefaults();
    return options;
}

std::string sceneAround(const std::string& items) {
    // A scene that is used once would only litter the cache.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // The scene is written to a temporary folder, so the controls are imported by their full path.
    const std::string folder = "file://" + std::filesystem::path(packaged().sceneFile).parent_path().string();
    return "import QtQuick\nimport QtQuick.Layouts\nimport Engine\nimport '" + folder + "'\nimport '" + folder +
           "/controls'\nItem { property QtObject theme: Theme; anchors.fill: parent\n" + items + "\n}";
}

} // namespace

Workbench::Workbench(const std::string& items)
    : runtime(folder.write("Main.qml", sceneAround(items)), packaged().assetsDir) {
    runtime.begin();
}

Workbench::~Workbench() {
    for (const std::string& fault : Faults::reported())
        ADD_FAILURE() << fault;
    // Faults outlive the workbench, so they are cleared to keep them out of the next test.
    Faults::clear();
}

void Workbench::wait(double seconds) {
    // Rounding matters: 0.29 * 100 comes out just below 29 and would otherwise lose a frame.
    for (long frames = std::lround(seconds * 100); frames > 0; --frames)
        frame();
}

void Workbench::frame(double seconds) {
    time += seconds;
    runtime.frame(false);
}
