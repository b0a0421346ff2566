#include "tests/support/Game.h"
#include "tools/benchmark/Measure.h"

#include <algorithm>

namespace {

using Taps = std::vector<const char*>;

/// The longest frame from each first opening until it has settled, under the name of the control that opens it. One
/// game does them all, as one player would: what an earlier dialog has loaded stays loaded.
void firstOpenings(benchmark::State& state) {
    Game game({.drawFrames = true});
    const auto measure = [&](const std::string& name, const std::function<void()>& open) {
        game.frameWork.clear();
        open();
        game.wait(1.5);
        state.counters[name] = std::ranges::max(game.frameWork);
    };
    const auto openAndClose = [&](const Taps& controls) {
        for (const char* control : controls) {
            game.waitFor(control);
            measure(control, [&] { game.tap(control); });
            game.back();
            game.wait(1);
        }
    };
    game.wait(1);
    for (auto _ : state) {
        openAndClose({"menu.settings", "menu.language", "menu.mode_help", "menu.gems_shop", "menu.events", "menu.shop",
                      "menu.leaderboards", "menu.achievements", "menu.add_question", "menu.share", "menu.duel"});
        measure("menu.play", [&] { game.tap("menu.play"); });
        measure("category.card", [&] { game.waitForQuestion(); });
        openAndClose({"game.walk_away", "game.ladder", "game.help"});
        measure("game.lifeline.friend", [&] { game.tap("game.lifeline.friend"); });
        game.tap("friend.pick.0").tap("friend.done");
        measure("game.answer", [&] { game.answerCorrectly(); });
        measure("end", [&] { game.walkAway(); });
    }
}
BENCHMARK(firstOpenings)->Iterations(1);

} // namespace
