/*
 * Measures start-up in child processes and the main menu's frames in this one. `startUp` runs its
 * own executable again with `--probe`, which leads to `probe`; that prints its peak memory once it
 * has arrived, and the first output stops the parent's timer. The menu benchmarks play within this
 * process, drawing to collect frame times or not drawing to get a rate.
 */
#include "tests/support/Game.h"
#include "tools/benchmark/Measure.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <iostream>

int Measure::probe(const std::string& kind, const std::string& folder) {
    // `std::endl` flushes, so the parent hears of the arrival at once and not when the process
    // ends.
    const auto arrive = [] { std::cout << megabytes("VmHWM") << std::endl; };
    if (kind == "empty") {
        QQuickWindow window;
        window.resize(540, 960);
        window.show();
        window.grabWindow();
        arrive();
        return 0;
    }
    Options options{.dataDir = folder + "/data", .accountsFile = folder + "/accounts.sqlite"};
    options.fillDefaults();
    Driver game(options, {.realTime = true, .drawFrames = true});
    // One frame runs for every kind but "empty"; "menu" goes on until the play button takes taps.
    do
        game.frame();
    while (kind == "menu" && !game.canTap("menu.play"));
    arrive();
    return 0;
}

namespace {

/// From the start of a new process, with the real services and a real clock, to the moment that `kind` names.
void startUp(benchmark::State& state, const char* kind) {
    Surroundings returningPlayer;
    returningPlayer.prepare({});
    for (auto _ : state) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start("/proc/self/exe", {"--probe", kind, QString::fromStdString(returningPlayer.folder.path())});
        // False when the child ends without a word, or after Qt's default limit of 30 seconds.
        if (!child.waitForReadyRead())
            return state.SkipWithError("It never got there");
        // Taken before the output is read and the child waited for, so its shutdown does not
        // count.
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["peak_MB"] = child.readAll().toDouble();
        child.waitForFinished();
    }
}
BENCHMARK_CAPTURE(startUp, empty_window, "empty")->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(startUp, first_frame, "frame")->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(startUp, menu, "menu")->UseManualTime()->Iterations(10);

void menuFrames(benchmark::State& state) {
    Game game({.drawFrames = true});
    // Drops the frames of the first second, so that start-up does not colour the figures.
    game.wait(1).frameWork.clear();
    for (auto _ : state)
        game.wait(30);
    Measure::reportFrames(state, game.frameWork);
}
BENCHMARK(menuFrames)->Iterations(1);

void menuWithoutDrawing(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        game.frame();
    state.counters["frames_per_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(menuWithoutDrawing);

/// The same once a key has been pressed, when every frame looks for the next thing to do that has come within reach.
void menuWithTheKeyboardWithoutDrawing(benchmark::State& state) {
    Game game;
    game.press(Driver::Key::Tab);
    for (auto _ : state)
        game.frame();
    state.counters["frames_per_second"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(menuWithTheKeyboardWithoutDrawing);

} // namespace
