/*
 * Maps the plain numbers of a player's record to text keys, a rate and a face index by fixed
 * thresholds. The functions share no state, but verdict reads the 0 that correctRate gives for too
 * few answers as no verdict.
 */
#include "shell/Standing.h"

#include <utility>

namespace Standing {

Wealth wealth(std::int64_t winnings) {
    const auto shareOf = [winnings](float goal) { return static_cast<float>(winnings) / goal; };
    // Exactly 1,000 still belongs here, with progress 1. Progress is measured from zero, not from
    // the rank's lower bound: 250,000 gives money_3 and 0.25.
    if (winnings <= 1'000)
        return {"money_1", shareOf(1e3f)};
    if (winnings < 100'000)
        return {"money_2", shareOf(1e5f)};
    if (winnings < 1'000'000)
        return {"money_3", shareOf(1e6f)};
    if (winnings < 10'000'000)
        return {"money_4", shareOf(1e7f)};
    if (winnings < 1'000'000'000)
        return {"money_5", shareOf(1e9f)};
    return {"money_6", 1};
}

const char* iqRank(int iq) {
    // Must stay in descending order, because the first match wins: 150 gives iq_160, 149 gives
    // iq_150, and 119 matches nothing and falls to iq_120.
    constexpr std::pair<int, const char*> ranks[] = {{191, "iq_200"}, {181, "iq_190"}, {171, "iq_180"}, {161, "iq_170"},
                                                     {150, "iq_160"}, {140, "iq_150"}, {120, "iq_140"}};
    for (const auto& [least, rank] : ranks)
        if (iq >= least)
            return rank;
    return "iq_120";
}

float correctRate(int questions, int correct, int wrong) {
    // Asking for two correct answers also keeps the divisor below above zero. With 6 correct and 2
    // wrong the rate is 0.75.
    if (questions < 6 || correct < 2)
        return 0;
    return static_cast<float>(correct) / (static_cast<float>(correct) + static_cast<float>(wrong > 0 ? wrong : 0));
}

const char* verdict(float rate) {
    if (rate < 0.001f)
        return nullptr;
    return rate < 0.3f ? "low" : "good";
}

int face(int wins) {
    // 4 wins give 0, 5 give 1 and 10 give 2.
    return wins > 9 ? 2 : wins > 4 ? 1 : 0;
}

} // namespace Standing
