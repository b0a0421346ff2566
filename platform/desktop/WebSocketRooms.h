#pragma once

#include "platform/RoomsProtocol.h"

#include <chrono>

namespace desktop {

/// Reaches corvantiske-rooms over ws or wss, at the deployment's address for the region.
class WebSocketRooms final : public RoomsProtocol {
public:
    struct Settings {
        /// Started when the address is loopback and nobody listens. Empty: corvantiske-rooms beside this program.
        std::string serviceProgram;
        std::chrono::seconds serviceIdleExit{60};
        /// The time between pings. A service that lets three go by without a word is given up.
        std::chrono::milliseconds pulse{3000};
    };

    WebSocketRooms();
    explicit WebSocketRooms(Settings settings);
    ~WebSocketRooms() override;

private:
    class Link;
    struct Worker;

    void open(std::string hello, Inbox inbox) override;
    void send(std::string message) override;
    void close() override;

    Settings settings;
    /// The socket has a thread of its own, so that a long frame or a paused game does not look like a lost player.
    std::unique_ptr<Worker> worker;
};

} // namespace desktop
