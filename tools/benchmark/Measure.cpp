/*
 * Reads one figure of the process's own status and condenses a list of frame times into benchmark
 * counters.
 */
#include "tools/benchmark/Measure.h"

#include <algorithm>
#include <fstream>

double Measure::megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == field + ":" && status >> kilobytes)
            return kilobytes / 1024;
    return 0;
}

void Measure::reportFrames(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    // Needs at least one frame, as `at` throws on an empty list. Of 200 sorted frames, these two
    // take the elements 100 and 198.
    state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
    state.counters["p99_ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
    state.counters["longest_ms"] = milliseconds.back();
}
