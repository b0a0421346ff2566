/*
 * Sends every message through `write`, which picks between the current redirect and standard error
 * under one lock, so that lines from several threads do not mix.
 */
#include "platform/PlatformLog.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace PlatformLog {
namespace {

// Recursive because the sink runs with the lock held and may log or end a redirect on the same
// thread.
std::recursive_mutex mutex;
Redirect::Sink redirected;

void write(Level level, const char* label, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (redirected) {
        redirected(level, message);
        return;
    }
    // Messages quote outside text, which must not forge a line or steer the terminal.
    std::string line(message);
    // Taking `unsigned char` keeps the bytes of UTF-8 text from 0x80 up, which a signed char would
    // make negative and so below 0x20.
    std::replace_if(
        line.begin(), line.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
    std::fprintf(stderr, "%s: %s\n", label, line.c_str());
}

} // namespace

void info(std::string_view message) {
    write(Level::Info, "info", message);
}

void warning(std::string_view message) {
    write(Level::Warning, "warning", message);
}

void error(std::string_view message) {
    write(Level::Error, "error", message);
}

Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    previous = std::exchange(redirected, std::move(sink));
}

// Redirects nest like a stack: each puts back the sink it displaced, so they must end in the
// reverse order of their creation.
Redirect::~Redirect() {
    const std::scoped_lock lock(mutex);
    redirected = std::move(previous);
}

} // namespace PlatformLog
