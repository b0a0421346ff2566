/*
 * Turns a level into the money it is worth on leaving or losing, and words the expert's answer.
 * The prizes are fixed tables, while the expert's sentence is drawn at random and its letters are
 * put into the placeholders of a translated text.
 */
#include "quiz/GameVariables.h"

#include "foundation/LanguageManager.h"
#include "foundation/LocalizationManager.h"
#include "platform/Deployment.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <array>

namespace {

// Entry lvl - 1 belongs to level lvl, so the extra sixteenth entry is what a finished ladder pays.
constexpr std::array<int, GameVariables::questionsInGame + 1> ladder{
    0,      500,    1'000,  2'000,  3'000,   5'000,   7'500,   10'000,
    12'500, 15'000, 25'000, 50'000, 100'000, 250'000, 500'000, GameVariables::topPrize,
};

std::string translated(const std::string& key) {
    return LanguageManager::Instance->GetTableTranslationText(key);
}

std::string getRightVariants(int value) {
    const std::string key = std::array{"strings_isure", "strings_answer", "strings_ez"}.at(value);
    return translated(key) + "<color=#FEA402>{0}</color>" + translated(key + "_2");
}

std::string getWrongVariants(int value) {
    return translated(value == 0 ? "strings_busy" : "strings_toez");
}

// The four draws pair two openings with both orders of the letters, so the order does not tell the
// player which one is correct: 1 names the correct letter first, 2 the wrong one.
std::string getNotsureVariants(int value) {
    const bool correctFirst = value < 2;
    return translated(value == 0 || value == 3 ? "strings_notsure_3" : "strings_notsure") + "<color=#FEA402> " +
           (correctFirst ? "{0}" : "{1}") + (LanguageManager::Instance->IsArabian() ? "</color> " : "</color>") +
           translated("strings_notsure_2") + "<color=#FEA402> " + (correctFirst ? "{1}" : "{0}") + "</color>!";
}

} // namespace

int GameVariables::GetExitPrizeInt(int lvl) {
    // Level 1 gives 0, level 6 gives 5,000 and level 16 the top prize; levels outside that range
    // take the nearest end.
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

std::string GameVariables::getAnswer(std::string_view mode, const std::string& a, const std::string& b) {
    if (mode == "notsure")
        return Strings::format(getNotsureVariants(Random::range(0, 4)), a, b);
    // Even on a bad day the expert never misleads: at worst there is no answer.
    if (mode == "wrong" && Random::range(0, 2) == 0)
        return getWrongVariants(Random::range(0, 2));
    // Also reached by about half of the "wrong" draws, which then name the correct letter.
    return Strings::format(getRightVariants(Random::range(0, 3)), a);
}

const std::string& GameVariables::game_package() {
    return Deployment::get().text("store.package");
}
