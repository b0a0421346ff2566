#pragma once

#include "platform/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

/// What a calendar and a clock on the wall show, in no particular zone: adding a day keeps the time of day, also over
/// a change of daylight saving. `Calendar` tells the time and converts between local time and UTC. Values stay within
/// the years 1 to 9999; whatever would leave them stops at the edge.
class DateTime {
public:
    /// The earliest one, 0001-01-01 00:00:00.
    DateTime() = default;
    /// A component beyond its range carries over: the 32nd of January is the 1st of February.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Both take the value to be UTC.
    static DateTime fromUnixSeconds(std::int64_t seconds);
    std::int64_t unixSeconds() const;

    /// Reads "yyyy-MM-dd", alone or followed by a space or "T" and "HH:mm:ss". Nothing for a date that does not exist.
    static std::optional<DateTime> parse(std::string_view text);
    /// "yyyy-MM-dd"
    std::string dateText() const;
    /// "yyyy-MM-dd HH:mm:ss"
    std::string text() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return sinceEarliest.hours(); }
    int minute() const { return sinceEarliest.minutes(); }
    int second() const { return sinceEarliest.seconds(); }
    /// The midnight that began this day.
    DateTime date() const;

    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
    TimeSpan operator-(DateTime earlier) const { return sinceEarliest - earlier.sinceEarliest; }
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr): none here

private:
    TimeSpan sinceEarliest;
};
