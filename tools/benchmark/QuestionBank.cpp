/*
 * Measures how the time to load a question bank grows from 12,500 to 100,000 questions, and fits
 * it to a straight line. A generated bank stands in for the English main bank; each iteration asks
 * for a reload and times the one frame that has to do it.
 */
#include "quiz/Parser.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/Game.h"

#include <benchmark/benchmark.h>

namespace {

std::string bankOf(std::int64_t size) {
    Json questions = Json::array();
    for (int id = 0; id < size; ++id)
        questions.push(Json::array(
            {id, "Which of these rivers flows through the city number " + std::to_string(id) + "?", "The Danube",
             "The Río de la Plata", "The Mekong", "The Zambezi", id % 15 + 1, id % 4 + 1, "", ""}));
    return Json::object({{"questions", questions}}).dump();
}

/// The frame that reads a main bank of that many questions, and shuffles and stores its orders.
void loadMainBank(benchmark::State& state) {
    FakeFiles files;
    files.setResource("db/main_en", bankOf(state.range()));
    Game game;
    for (auto _ : state) {
        Parser::Instance->onChangeLanguage();
        game.frame();

        // The check and the wait between two loads stay out of the measured time.
        state.PauseTiming();
        if (game.stored("QUESTIONS_DB_VERSION") != std::to_string(Parser::DB_VERSION))
            return state.SkipWithError("The bank was not loaded in that frame");
        game.wait(0.2);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(loadMainBank)->Arg(12'500)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Iterations(5)->Complexity(benchmark::oN);

} // namespace
