#pragma once

#include <string_view>

/// The game's log. Debug lines and warnings appear only while a diagnostic flag of the question bank is set.
class Log {
public:
    Log() = delete;

    static bool IsLoggingEnabled();
    static void D(std::string_view message);
    static void W(std::string_view message);
    static void E(std::string_view message);
};
