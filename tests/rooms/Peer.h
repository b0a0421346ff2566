#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

using nlohmann::json;

/// How long a test waits for another thread or process. Only a failing test spends it, so it suits the busiest machine.
inline constexpr std::chrono::seconds patience{60};

/// A blocking WebSocket client with no library under it, so that it can also break every rule. It answers pings only
/// while it is waiting for a message, and throws when its patience runs out.
class Peer {
public:
    enum Opcode : std::uint8_t { Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    /// Only opens the TCP connection. Throws when nobody listens.
    explicit Peer(std::uint16_t port);
    Peer(Peer&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    ~Peer() { hangUp(); }

    void upgrade();
    /// Closes the socket without a word.
    void hangUp();

    void sendBytes(const std::string& bytes);
    void sendFrame(Opcode opcode, const std::string& payload);
    void send(const json& message) { sendFrame(Text, message.dump()); }

    /// The next message. The end of the connection reads as `{"op": "closed", "code": ...}`, 1006 if it was abrupt.
    json receive();
    json ask(const json& message);
    /// Skips to the end of the connection.
    int closeCode();
    /// All that the service sends before it has dealt with what this peer has sent so far.
    std::vector<json> drain();

    json joinRandom() { return ask({{"op", "join_random"}}); }
    json create(const std::string& room, bool listed = true);
    json joinOrCreate(const std::string& room, bool listed = false);
    json leave() { return ask({{"op", "leave"}}); }
    void raise(const json& data) { send({{"op", "event"}, {"code", 1}, {"data", data}}); }

private:
    std::optional<std::string> read(std::size_t size);

    int socket;
    std::chrono::steady_clock::time_point deadline;
};

/// A loopback port that nobody listens on, and that the system gives to nobody else until the tests end.
std::uint16_t freePort();
/// Throws when nobody has begun to listen in time.
void awaitListener(std::uint16_t port);
