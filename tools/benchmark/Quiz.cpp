#include "quiz/GameVariables.h"
#include "tests/support/Game.h"
#include "tools/benchmark/Measure.h"

namespace {

/// Every frame of a won game with the timer on, two forgiven mistakes and a second's thought for each question.
void gameFrames(benchmark::State& state) {
    Game game({.stored = {{"SETTINGS_TIMER", 1}}, .drawFrames = true});
    game.wait(1).frameWork.clear();
    for (auto _ : state) {
        game.startClassic().answerWrongly(2);
        for (int i = 0; i < GameVariables::questionsInGame; ++i)
            game.wait(1).answerCorrectly();
        game.wait(3);
    }
    Measure::reportFrames(state, game.frameWork);
}
BENCHMARK(gameFrames)->Iterations(1);

/// From the menu through fifteen questions and the end dialog back to the menu.
void gameWithoutDrawing(benchmark::State& state) {
    Game game;
    for (auto _ : state)
        game.startClassic().answerCorrectly(GameVariables::questionsInGame).tap("end.skip_bonus").tap("end.exit");
}
BENCHMARK(gameWithoutDrawing)->Iterations(5);

} // namespace
