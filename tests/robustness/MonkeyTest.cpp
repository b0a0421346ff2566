#include "tools/monkey/Monkey.h"

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothing) {
    Monkey::Report report;
    Monkey::live(GetParam(), 1000, report);

    for (const std::string& failure : report.failures)
        ADD_FAILURE() << failure;
    EXPECT_GT(report.seen["(ways home)"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3), testing::PrintToStringParamName());
