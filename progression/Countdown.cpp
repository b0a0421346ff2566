/*
 * Measures a wait between two UTC instants; clock text folds whole days into hours, so 90,000,000
 * ms gives 25 hours.
 */
#include "progression/Countdown.h"

#include "platform/Calendar.h"
#include "platform/Strings.h"

TimeSpan Countdown::until(DateTime localTime) {
    return Calendar::toUtc(localTime) - Calendar::get().utcNow();
}

std::string Countdown::clockText(TimeSpan left) {
    const auto hours = static_cast<int>(left.milliseconds / 3'600'000);
    return Strings::format("{0:D2}:{1:D2}:{2:D2}", hours, left.minutes(), left.seconds());
}
