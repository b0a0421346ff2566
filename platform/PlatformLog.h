#pragma once

#include <functional>
#include <string_view>

/// The process's log: one line per call on standard error. Safe to call from any thread.
namespace PlatformLog {

enum class Level { Info, Warning, Error };

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

/// While one lives, the lines go to its function instead.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink previous;
};

} // namespace PlatformLog
