#include "platform/Calendar.h"

#include <ctime>

namespace {

TimeSpan zoneOffsetAt(DateTime utc) {
    const std::time_t moment = utc.unixSeconds();
    std::tm local{};
    localtime_r(&moment, &local);
    return TimeSpan::fromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace

DateTime Calendar::toLocal(DateTime utc) {
    return utc + zoneOffsetAt(utc);
}

DateTime Calendar::toUtc(DateTime local) {
    // Around a change of the clocks, a time that comes twice means the first, and one that is skipped moves forward.
    const DateTime byEarlierOffset = local - zoneOffsetAt(local.addDays(-1));
    const DateTime byLaterOffset = local - zoneOffsetAt(local.addDays(1));
    return toLocal(byEarlierOffset) != local && toLocal(byLaterOffset) == local ? byLaterOffset : byEarlierOffset;
}
