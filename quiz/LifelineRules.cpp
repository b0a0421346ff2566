/*
 * Draws the audience's percentages and the expert's confidence from the ladder level, and tidies
 * the expert's sentence. The functions keep no game state and do not call one another.
 */
#include "quiz/LifelineRules.h"

#include "platform/Regex.h"
#include "platform/engine/Random.h"

#include <utility>

std::array<int, 4> LifelineRules::GenerateNumbers(int visibleButtons, int level) {
    const bool halved = visibleButtons < 3;
    // At level 10 with four answers the cap is 24 - 5 / 2 = 22. Even three shares at the level 15
    // cap of 24 would leave the correct answer 28.
    const int cap = level <= 4 ? 20 : halved ? 41 + level / 2 : 24 - (15 - level) / 2;
    const auto wrongShare = [&] { return Random::range(level + 5, cap + 1); };
    const int first = halved ? 0 : wrongShare();
    const int second = halved ? 0 : wrongShare();
    const int third = wrongShare();
    return {100 - first - second - third, third, first, second};
}

std::string_view LifelineRules::drawExpertMode(int level) {
    if (level < 5)
        return "right";
    const int wrongBelow = level <= 10 ? 3 : 6;
    const int rightAbove = level <= 10 ? 12 : 20;
    const int roll = Random::range(0, 100);
    // From level 5 to 10, rolls of 3 to 12 give "notsure"; from 11 on, 6 to 20 do.
    return roll < wrongBelow ? "wrong" : roll > rightAbove ? "right" : "notsure";
}

std::string LifelineRules::tidyExpertText(std::string_view text) {
    // The order matters: the fourth rule removes the space after a closing tag, and the last
    // restores it before a letter, so punctuation stays attached.
    static const std::pair<Regex, std::string_view> replacements[] = {
        {Regex("  +"), " "},
        {Regex(R"(\s+<color=#([A-Fa-f0-9]+)>\s*)"), " <color=#$1>"},
        {Regex(R"(\s*</color>\s*)"), "</color> "},
        {Regex("</color> (.)"), "</color>$1"},
        {Regex(R"(</color>([а-яА-Яa-zA-Z\x{0600}-\x{06FF}]))"), "</color> $1"},
    };
    std::string result(text);
    for (const auto& [pattern, replacement] : replacements)
        result = pattern.replace(result, replacement);
    return result;
}
