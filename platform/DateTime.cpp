/*
 * Converts between calendar fields and a count of milliseconds since 0001-01-01. Construction from
 * fields goes through fromUnixSeconds, which like all arithmetic ends in operator+, and the
 * clamping there keeps the count between 0 and latestMillisecond. The field getters rely on that
 * range.
 */
#include "platform/DateTime.h"

#include "platform/Strings.h"

#include <algorithm>
#include <chrono>

namespace chrono = std::chrono;

namespace {

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days dayAfterLast = chrono::year(10000) / 1 / 1;
constexpr std::int64_t latestMillisecond = chrono::milliseconds(dayAfterLast - firstDay).count() - 1;
// Negative, as year 1 lies before 1970.
constexpr std::int64_t firstUnixSecond = chrono::seconds(firstDay.time_since_epoch()).count();
// The division drops the last 999 milliseconds, which leaves 9999-12-31 23:59:59.
constexpr std::int64_t lastUnixSecond = firstUnixSecond + latestMillisecond / 1000;

chrono::year_month_day calendarDate(TimeSpan sinceEarliest) {
    return firstDay + chrono::days(sinceEarliest.days());
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The year may lie one beyond either edge, so that a carry can still bring it back: year 0
    // with month 13 is January of year 1. Subtracting 1LL works in 64 bits, where the smallest int
    // cannot overflow.
    const auto yearAndMonth = chrono::year(std::clamp(year, 0, 10000)) / 1 + chrono::months(month - 1LL);
    const chrono::sys_seconds moment = chrono::sys_days(yearAndMonth / 1) + chrono::days(day - 1LL) +
                                       chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    *this = fromUnixSeconds(moment.time_since_epoch().count());
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) {
    // Clamping first keeps both the subtraction and the multiplication from overflowing.
    return DateTime() + TimeSpan{(std::clamp(seconds, firstUnixSecond, lastUnixSecond) - firstUnixSecond) * 1000};
}

std::int64_t DateTime::unixSeconds() const {
    // The count is never negative, so the division rounds down to the second that has begun.
    return firstUnixSecond + sinceEarliest.milliseconds / 1000;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::string full = Strings::replace(Strings::trim(text), "T", " ");
    if (full.size() == std::string_view("yyyy-MM-dd").size())
        full += " 00:00:00";
    const auto field = [&](int start, int digits) {
        return Strings::parseInt(Strings::substring(full, start, digits)).value_or(0);
    };
    // The constructor accepts anything, so "2023-02-30" becomes 2 March, reads back as
    // "2023-03-02" and is refused.
    const DateTime parsed(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Wrong separators, letters and components that carried over all read back differently.
    return parsed.text() == full ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::dateText() const {
    return Strings::format("{0:D4}-{1:D2}-{2:D2}", year(), month(), day());
}

std::string DateTime::text() const {
    return Strings::format("{0} {1:D2}:{2:D2}:{3:D2}", dateText(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(calendarDate(sinceEarliest).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(sinceEarliest).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(sinceEarliest).day()));
}

DateTime DateTime::date() const {
    return DateTime().addDays(sinceEarliest.days());
}

DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t start = sinceEarliest.milliseconds;
    DateTime sum;
    // The span is clamped rather than the sum, so even a huge span cannot overflow: a day added to
    // 9999-12-31 stops at 23:59:59.999.
    sum.sinceEarliest = {start + std::clamp(span.milliseconds, -start, latestMillisecond - start)};
    return sum;
}
