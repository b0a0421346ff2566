#include "tools/monkey/Monkey.h"

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothing) {
    Monkey::Report report;
    Monkey::live(GetParam(), 1000, report);

    for (const std::string& failure : report.failures)
        ADD_FAILURE() << failure;
    EXPECT_GT(report.seen["(ways home)"], 0);
}

// In 4002 and 5011 a restless player answers each question as soon as it shows, which is no stall.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3, 4002, 5011), testing::PrintToStringParamName());
