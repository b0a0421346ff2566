#pragma once

#include <chrono>
#include <cstddef>

namespace rooms {

/// All that one client can make the service hold or wait for. Sizes are in bytes.
struct Limits {
    std::size_t message = 16 * 1024;
    int nesting = 8;
    /// Of an app, a region, a version or a room.
    std::size_t identifier = 64;
    std::size_t playerName = 256;
    std::size_t propertyCount = 16;
    /// Of all properties together, as JSON.
    std::size_t properties = 4 * 1024;

    /// A message or control frame costs one credit, and one more for each `bytesPerCredit` in it.
    double burstCredits = 300;
    double creditsPerSecond = 100;
    std::size_t bytesPerCredit = 2 * 1024;
    /// More than one burst can fill, so that a flood closes its sender and not its receiver.
    std::size_t queue = 1024 * 1024;

    std::chrono::milliseconds hello{5000};
    /// A client this quiet is pinged, and is gone when it stays quiet for as long again.
    std::chrono::milliseconds silence{4000};
    /// For the client's half of the closing handshake.
    std::chrono::milliseconds farewell{2000};

    std::size_t connections = 100'000;
};

} // namespace rooms
