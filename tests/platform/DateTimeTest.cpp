/*
 * Checks date arithmetic, range limits, parsing and the conversion between local time and UTC, by
 * comparing texts and values worked out beforehand. The daylight saving test fixes the time zone
 * through an environment variable, so its result does not depend on the machine.
 */
#include "platform/local/ManualCalendar.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

TEST(DateTime, CountsOverMonthsAndLeapYears) {
    EXPECT_EQ(DateTime(2028, 2, 28, 23, 30).addHours(1).text(), "2028-02-29 00:30:00");
    // Excess months and days carry over: month 13 of 2026 is January 2027, and its day 32 is 1
    // February.
    EXPECT_EQ(DateTime(2026, 13, 32).dateText(), "2027-02-01");
    EXPECT_EQ(DateTime::fromUnixSeconds(1'798'279'200).text(), "2026-12-26 10:00:00");
    // Dropping the time goes back to midnight also before 1970, to a full day below zero.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).date().unixSeconds(), -86'400);

    const TimeSpan left = DateTime(2027, 1, 2, 2, 3, 4) - DateTime(2026, 12, 31);
    EXPECT_EQ(std::tuple(left.days(), left.hours(), left.minutes(), left.seconds()), std::tuple(2, 2, 3, 4));
}

TEST(DateTime, StopsAtTheEdgesOfItsRange) {
    EXPECT_EQ(DateTime::fromUnixSeconds(INT64_MAX).text(), "9999-12-31 23:59:59");
    // Values beyond the range stop at its ends, and the default DateTime is the lower end.
    EXPECT_EQ(DateTime::fromUnixSeconds(INT64_MIN), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1).addDays(INT32_MAX).year(), 9999);
    EXPECT_EQ(DateTime().addDays(-1).text(), "0001-01-01 00:00:00");
}

TEST(DateTime, ParsesOnlyDatesThatExist) {
    EXPECT_EQ(DateTime::parse("2026-12-26"), DateTime(2026, 12, 26));
    EXPECT_EQ(DateTime::parse("2026-12-26T10:02:03"), DateTime(2026, 12, 26, 10, 2, 3));
    for (const char* text : {"", "yesterday!", "2026-02-29", "2026-12-26 24:00:00", "2026/12/26", "2026-12-26 10"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

TEST(Calendar, FollowsDaylightSaving) {
    // The zone is one hour ahead of UTC, two in summer, changing on the last Sundays of March and
    // October. It must be set before the calendar is created.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    local::ManualCalendar calendar(DateTime(2027, 3, 28, 1, 30));
    EXPECT_EQ(calendar.utcNow().text(), "2027-03-28 00:30:00");

    // 216,000 frames make one hour. Local time goes from 01:30 to 03:30 because the hour from 2 to
    // 3 is skipped, and the small steps must not lose time by rounding.
    for (int frame = 0; frame < 3600 * 60; ++frame)
        calendar.advance(1.0 / 60);
    EXPECT_EQ(calendar.now().text(), "2027-03-28 03:30:00");

    EXPECT_EQ(Calendar::toUtc(DateTime(2027, 3, 28, 2, 30)).text(), "2027-03-28 01:30:00") << "a skipped time";
    EXPECT_EQ(Calendar::toUtc(DateTime(2027, 3, 28, 12)).text(), "2027-03-28 10:00:00");
    // 02:30 occurs twice on this day. The first, still in summer time, is taken; the skipped 02:30
    // in March was converted with the winter offset.
    EXPECT_EQ(Calendar::toUtc(DateTime(2027, 10, 31, 2, 30)).text(), "2027-10-31 00:30:00") << "a repeated time";
}
