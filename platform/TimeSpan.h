/*
 * Holds a duration as one signed count of milliseconds, so arithmetic and comparison are plain
 * integer work. The factories all pass through `fromSeconds`, where the rounding happens. The
 * totals give the whole length in one unit, while the components split it up.
 */
#pragma once

#include <compare>
#include <cstdint>

/// A length of time, to the millisecond.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static constexpr TimeSpan fromSeconds(double seconds) {
        // The cast cuts towards zero, so half a unit is added away from zero first: 1.2346 seconds
        // become 1235 milliseconds, and -0.0006 become -1.
        return {static_cast<std::int64_t>(seconds * 1000 + (seconds < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60); }
    static constexpr TimeSpan fromHours(double hours) { return fromMinutes(hours * 60); }
    static constexpr TimeSpan fromDays(double days) { return fromHours(days * 24); }

    constexpr double totalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalMinutes() / 60; }
    constexpr double totalDays() const { return totalHours() / 24; }

    /// The components, as a countdown shows them: 26 hours are 1 day and 2 hours.
    constexpr int days() const { return static_cast<int>(milliseconds / 86'400'000); }
    // The remainder drops whole days. For a negative span each component is zero or negative: -90
    // seconds give -1 minute and -30 seconds.
    constexpr int hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    constexpr auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr): none here
};
