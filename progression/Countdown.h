#pragma once

#include "platform/DateTime.h"

#include <string>

/// What the daily gems and the daily challenge share, so that their countdowns to a new day always agree.
namespace Countdown {

/// The real time left until a local date and time: a day on which the clocks change has 23 or 25 hours.
TimeSpan until(DateTime localTime);
/// "HH:mm:ss" in whole units; a wait of more than a day shows more than 24 hours.
std::string clockText(TimeSpan left);

} // namespace Countdown
