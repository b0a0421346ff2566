#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Sets an environment variable for as long as it lives. "TZ" changes the local time zone.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
        tzset();
    }
    ~ScopedVariable() {
        previous ? setenv(name, previous->c_str(), 1) : unsetenv(name);
        tzset();
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};
