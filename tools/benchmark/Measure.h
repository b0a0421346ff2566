#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

class Game;

namespace Measure {

/// A line of /proc/self/status, such as "VmRSS" or "VmHWM", in megabytes.
double megabytes(const std::string& field);

/// Adds the median, the 99th percentile and the longest of `milliseconds` to the benchmark's counters.
void reportFrames(benchmark::State& state, std::vector<double> milliseconds);

/// The run of a child process that start-up is measured in. Gives its exit status.
int probe(const std::string& kind, const std::string& folder);

/// The run of a child process that the idle main menu is measured in, on the calendar's `now`, after `games` whole
/// games (0 or 3). Writes a line for the menu as it is drawn and paced now and one for how it was before (a picture for
/// each snowflake, and a wait that woke every half millisecond): the share of a processor, the share spent waiting for
/// the ends of frames, the number of frames that ended within half a millisecond of their plan, the number of frames,
/// and the 99th percentile and the most that they ended late, in milliseconds.
int idle(int games, const std::string& now);

/// Takes every way on from the end of a game until the main menu takes taps.
void backToMenu(Game& game);

} // namespace Measure
