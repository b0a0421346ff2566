/*
 * Plays many rounds in one game and notes resident memory four times on the way, so that growth
 * shows as a rise from counter to counter. Both benchmarks hand `watchMemory` the round to play;
 * it empties the harness's records and measures between rounds.
 */
#include "platform/Application.h"
#include "tests/support/Game.h"
#include "tools/benchmark/Measure.h"

namespace {

/// Resident memory after each quarter of `rounds`.
void watchMemory(benchmark::State& state, int rounds, const std::function<void(Game&, int)>& play) {
    Game game;
    for (auto _ : state) {
        for (int round = 1; round <= rounds; ++round) {
            play(game, round);
            // What the harness writes down is no memory of the game's.
            game.log.lines.clear();
            game.audio.effects.clear();
            game.analytics.events.clear();
            // True in the first round at or past each quarter: of 50 rounds these are 13, 25, 38
            // and 50, where the remainder is 2, 0, 2 and 0.
            if (round * 4 % rounds < 4)
                state.counters["MB_" + std::to_string(round * 4 / rounds) + "_of_4"] = Measure::megabytes("VmRSS");
        }
    }
}

void draw() {
    Application::get().captureScreen();
}

void memoryOverGames(benchmark::State& state) {
    watchMemory(state, 200, [](Game& game, int round) {
        game.startClassic().answerCorrectly(round % 14);
        draw();
        game.walkAway().wait(3);
        draw();
        Measure::backToMenu(game);
        draw();
    });
}
BENCHMARK(memoryOverGames)->Iterations(1);

void memoryOverLanguageChanges(benchmark::State& state) {
    watchMemory(state, 50, [](Game& game, int round) {
        const char* languages[] = {"English", "Arabic", "Korean", "Russian", "German"};
        game.tap("menu.language").tap(std::string("language.row.") + languages[round % 5]).wait(1);
        game.tap("language.done").waitFor("menu.play");
        draw();
    });
}
BENCHMARK(memoryOverLanguageChanges)->Iterations(1);

} // namespace
