#pragma once

#include "platform/DateTime.h"

/// A calendar date without a time of day.
struct SerializableDate {
    int year = 1;
    int month = 1;
    int day = 1;

    static SerializableDate FromDateTime(DateTime time) { return {time.year(), time.month(), time.day()}; }
    /// The midnight that begins it.
    DateTime ToDateTime() const { return {year, month, day}; }
};
