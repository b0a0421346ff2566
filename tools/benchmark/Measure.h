#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace Measure {

/// A line of /proc/self/status, such as "VmRSS" or "VmHWM", in megabytes.
double megabytes(const std::string& field);

/// Adds the median, the 99th percentile and the longest of `milliseconds` to the benchmark's counters.
void reportFrames(benchmark::State& state, std::vector<double> milliseconds);

/// The run of a child process that start-up is measured in. Gives its exit status.
int probe(const std::string& kind, const std::string& folder);

} // namespace Measure
