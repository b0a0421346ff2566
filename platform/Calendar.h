#pragma once

#include "platform/DateTime.h"
#include "platform/Service.h"

/// The date and the time of day.
class Calendar : public Service<Calendar> {
public:
    virtual DateTime utcNow() const = 0;

    /// Local time.
    DateTime now() const { return toLocal(utcNow()); }
    /// The local midnight that began today.
    DateTime today() const { return now().date(); }

    /// Both follow the machine's zone, with the daylight saving of the date in question.
    static DateTime toLocal(DateTime utc);
    static DateTime toUtc(DateTime local);
};
