/*
 * Reads the command line in pairs of option and value, then builds the server and runs it until it
 * stops. It exits with 0 after the help text or a normal stop, with 2 for a bad argument and with
 * 1 when an exception ends the service.
 */
#include "platform/PlatformLog.h"
#include "rooms/OpenFiles.h"
#include "rooms/Server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr char usage[] = R"(Usage: corvantiske-rooms [--listen HOST:PORT] [--redis URL]
                         [--exit-when-idle SECONDS]

Matches the players of Corvantiske duels and relays their events.

  --listen HOST:PORT        where to accept WebSocket connections
                            (127.0.0.1:7350)
  --redis URL               share the rooms with other processes through
                            redis://[[USER]:PASSWORD@]HOST[:PORT][/DATABASE]
  --exit-when-idle SECONDS  stop after this long without a connection, at most
                            a day
  --help                    show this text, and exit

CORVANTISKE_REDIS_PASSWORD gives the password without showing it in the
process list.
)";

bool applyOption(std::string_view option, std::string_view value, rooms::Server::Settings& settings) {
    if (option == "--listen") {
        const auto address = rooms::Address::parse(value);
        // A value that does not parse leaves the address as it was, and the false below ends the
        // program.
        settings.listen = address.value_or(settings.listen);
        return address.has_value();
    }
    if (option == "--redis") {
        settings.redis = rooms::RedisAddress::parse(value);
        // Applied after parsing, so the variable wins over a password in the URL; without --redis
        // it is not read.
        if (const char* password = std::getenv("CORVANTISKE_REDIS_PASSWORD"); password && settings.redis)
            settings.redis->password = password;
        return settings.redis.has_value();
    }
    if (option == "--exit-when-idle") {
        if (const auto seconds = rooms::parseNumber(value, 24 * 60 * 60))
            settings.idleExit = std::chrono::seconds(*seconds);
        return settings.idleExit.has_value();
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    rooms::Server::Settings settings{.stopsOnSignal = true};
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // An option in the last place has no value and is refused. Help is recognised where an option
    // may stand: in --listen --help it is taken as the value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        // The message counts from one, so a bad option in the second pair is reported as argument
        // 3.
        if (i + 1 == arguments.size() || !applyOption(arguments[i], arguments[i + 1], settings)) {
            // The argument is not quoted, because it may hold a password.
            std::fprintf(stderr, "Argument %zu is unknown or lacks a valid value.\n\n%s", i + 1, usage);
            return 2;
        }
    }
    // Can lower the limit but not raise it: 1000 allowed and 400 claimed gives 400.
    settings.limits.connections = std::min(settings.limits.connections, rooms::claimSockets());
    // Losing whoever reads the log must not end the duels.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        rooms::Server(settings).run();
        return 0;
    } catch (const std::exception& exception) {
        PlatformLog::error("Cannot serve on " + settings.listen.text() + ": " + exception.what());
        return 1;
    }
}
