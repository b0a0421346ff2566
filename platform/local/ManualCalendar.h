#pragma once

#include "platform/Calendar.h"

namespace local {

/// A calendar that moves only when told to.
class ManualCalendar : public Calendar {
public:
    explicit ManualCalendar(DateTime localTime) { set(localTime); }

    void set(DateTime localTime) {
        start = toUtc(localTime);
        elapsedSeconds = 0;
    }
    void advance(double seconds) { elapsedSeconds += seconds; }
    void advance(TimeSpan span) { advance(span.totalSeconds()); }

    DateTime utcNow() const override { return start.addSeconds(elapsedSeconds); }

private:
    DateTime start;
    // Kept apart from the start, so that steps of a frame are not each rounded to a millisecond.
    double elapsedSeconds = 0;
};

} // namespace local
