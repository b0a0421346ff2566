#pragma once

#include "rooms/Address.h"
#include "rooms/Limits.h"

#include <memory>

namespace rooms {

/// The whole service, on the one thread that runs it.
class Server {
public:
    struct Settings {
        /// Port 0 takes any free one.
        Address listen{"127.0.0.1", 7350};
        /// Without it the rooms are in memory.
        std::optional<RedisAddress> redis;
        /// Stop after this long without a connection.
        std::optional<std::chrono::seconds> idleExit;
        bool stopsOnSignal = false;
        Limits limits;
    };

    /// Throws when it cannot listen.
    explicit Server(Settings settings);
    ~Server();

    std::uint16_t port() const;
    /// Returns when the service has stopped and every client has been told.
    void run();
    /// Safe to call from any thread.
    void stop();

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

} // namespace rooms
