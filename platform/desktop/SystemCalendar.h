/*
 * Reads the system's wall clock and gives it as a UTC DateTime, counted in whole milliseconds from
 * the Unix epoch.
 */
#pragma once

#include "platform/Calendar.h"

#include <chrono>

namespace desktop {

class SystemCalendar : public Calendar {
public:
    DateTime utcNow() const override {
        using namespace std::chrono;
        const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        return DateTime::fromUnixSeconds(0) + TimeSpan{sinceEpoch.count()};
    }
};

} // namespace desktop
