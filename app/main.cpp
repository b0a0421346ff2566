/*
 * Chooses between three ways to run: deliver notifications, pass the request to a game already
 * running on the same data folder, or open the game. The first two need no display and make only a
 * QCoreApplication. Exceptions from any of them end up on the error stream, with exit status 1.
 */
#include "app/App.h"
#include "app/Notifier.h"
#include "app/Options.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/ui/GameWindow.h"

#include <QGuiApplication>
#include <iostream>

namespace {

// QT_QPA_PLATFORM counts as well, because it can name a platform such as "offscreen" that needs no
// display server.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) try {
    const desktop::SystemClock clock;
    const Options options = Options::parseOrExit(argc, argv);
    // Qt sees only the program's name, not the game's options. It keeps a reference to the count,
    // so the variable must outlive the application.
    int noArguments = 1;
    if (options.notify) {
        const QCoreApplication application(noArguments, argv);
        return Notifier::run(options);
    }
    const desktop::SingleInstance instance(options.dataDir);
    if (!instance.isFirst()) {
        const QCoreApplication application(noArguments, argv);
        instance.handOver(options.intent());
        return 0;
    }
    // Checked before QGuiApplication is made, because Qt aborts the process when it finds no
    // display, and the message below would never be printed.
    if (!hasDisplay())
        throw std::runtime_error("There is no display to open the game's window on (DISPLAY is not set)");

    desktop::GameWindow::prepare(false);
    const QGuiApplication application(noArguments, argv);
    QGuiApplication::setDesktopFileName("corvantiske");
    App game(options);
    // Kept in a variable so that it lasts while the game runs; it is destroyed before the game.
    const auto laterStarts = instance.listen();
    game.runtime().run();
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "corvantiske: " << problem.what() << '\n';
    return 1;
}
