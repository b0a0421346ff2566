#include "quiz/GameVariables.h"

#include "foundation/LocalizationManager.h"
#include "platform/Deployment.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, GameVariables::questionsInGame + 1> ladder{
    0,      500,    1'000,  2'000,  3'000,   5'000,   7'500,   10'000,
    12'500, 15'000, 25'000, 50'000, 100'000, 250'000, 500'000, GameVariables::topPrize,
};

} // namespace

int GameVariables::GetExitPrizeInt(int lvl) {
    return ladder[std::clamp<int>(lvl, 1, ladder.size()) - 1];
}

int GameVariables::GetLosePrizeInt(int lvl) {
    if (lvl <= 5)
        return 0;
    return lvl <= 10 ? 5'000 : 25'000;
}

std::string GameVariables::GetLevelPrizeString(int lvl) {
    return LocalizationManager::Instance->LongToCurrencyFormat(GetExitPrizeInt(lvl));
}

const std::string& GameVariables::game_package() {
    return Deployment::get().text("store.package");
}
