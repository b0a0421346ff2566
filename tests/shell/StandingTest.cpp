/*
 * Pins the edges at which winnings, IQ and the share of correct answers change their rank or
 * verdict, using plain calls without a running game.
 */
#include "shell/Standing.h"

#include <gtest/gtest.h>

namespace {

TEST(Standing, WealthRanksAndTheirBars) {
    // The bar shows winnings over the top of the rank, not the way covered within it: 1,001 of
    // 99,999 gives about 0.01, and 100,000 of a million gives 0.1. The last rank has no top and
    // stays full.
    const struct {
        std::int64_t winnings;
        const char* rank;
        float progress;
    } cases[] = {{0, "money_1", 0},
                 {1'000, "money_1", 1},
                 {1'001, "money_2", 0.01f},
                 {99'999, "money_2", 1},
                 {100'000, "money_3", 0.1f},
                 {1'000'000, "money_4", 0.1f},
                 {10'000'000, "money_5", 0.01f},
                 {999'999'999, "money_5", 1},
                 {1'000'000'000, "money_6", 1},
                 {50'000'000'000, "money_6", 1}};
    for (const auto& [winnings, rank, progress] : cases) {
        EXPECT_STREQ(Standing::wealth(winnings).rank, rank) << winnings;
        EXPECT_NEAR(Standing::wealth(winnings).progress, progress, 1e-4) << winnings;
    }
}

TEST(Standing, IqRanksChangeAtTheirEdges) {
    // The edges are uneven: 120 and 140 already belong to the next rank, while 160 and 190 still
    // belong to the rank that bears their number.
    const std::pair<int, const char*> cases[] = {{119, "iq_120"}, {120, "iq_140"}, {139, "iq_140"}, {140, "iq_150"},
                                                 {150, "iq_160"}, {160, "iq_160"}, {161, "iq_170"}, {171, "iq_180"},
                                                 {190, "iq_190"}, {191, "iq_200"}};
    for (const auto& [iq, rank] : cases)
        EXPECT_STREQ(Standing::iqRank(iq), rank) << iq;
}

TEST(Standing, AnswersAreJudgedOnlyWhenThereAreEnough) {
    // Five answers are too few even if all are right, and so is one right answer among six. Two of
    // six is good, two of seven low.
    EXPECT_EQ(Standing::verdict(Standing::correctRate(5, 5, 0)), nullptr);
    EXPECT_EQ(Standing::verdict(Standing::correctRate(6, 1, 5)), nullptr);
    EXPECT_STREQ(Standing::verdict(Standing::correctRate(6, 2, 4)), "good");
    EXPECT_STREQ(Standing::verdict(Standing::correctRate(7, 2, 5)), "low");
}

} // namespace
