#pragma once

#include "platform/PlatformLog.h"

#include <string>
#include <vector>

/// Collects the log's lines for as long as it lives.
class LogCapture {
public:
    std::vector<std::string> lines;

    /// How many lines hold `part`.
    int count(std::string_view part) const {
        int found = 0;
        for (const std::string& line : lines)
            found += line.find(part) != std::string::npos;
        return found;
    }
    bool contains(std::string_view part) const { return count(part) > 0; }

private:
    PlatformLog::Redirect redirect{[this](PlatformLog::Level, std::string_view line) { lines.emplace_back(line); }};
};
