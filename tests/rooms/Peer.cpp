/*
 * Speaks just enough HTTP and WebSocket over a blocking socket to play one client. Callers
 * connect, upgrade, and then exchange frames. Public operations that wait set a deadline, and the
 * private read() beneath them counts down to it, so a silent service ends in an exception instead
 * of a hang. A connection that ends is reported as an ordinary "closed" message, which lets tests
 * compare it like any other.
 */
#include "tests/rooms/Peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// The cast keeps bytes above 127 from turning negative: 0x03 0xE9 gives 3 * 256 + 233 = 1001.
// Fewer than two bytes throw.
int bigEndian(const std::string& bytes) {
    return static_cast<unsigned char>(bytes.at(0)) << 8 | static_cast<unsigned char>(bytes.at(1));
}

json closed(int code) {
    return {{"op", "closed"}, {"code", code}};
}

} // namespace

Peer::Peer(std::uint16_t port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    const int smallBuffer = 16 * 1024;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Set before connecting, so that a peer that stops reading soon holds up the sender.
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
    const auto address = loopback(port);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // No destructor runs for an object whose constructor throws, so the socket is closed here.
        hangUp();
        throw std::runtime_error("Nobody listens on port " + std::to_string(port));
    }
}

void Peer::upgrade() {
    sendBytes("GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    deadline = Clock::now() + patience;
    std::string response;
    // Reads byte by byte, so as not to swallow the start of a frame that follows the response
    // directly.
    while (!response.ends_with("\r\n\r\n"))
        response += read(1).value();
}

void Peer::hangUp() {
    if (socket >= 0)
        close(std::exchange(socket, -1));
}

// Ignores errors, because floods go on after the service has closed the connection. MSG_NOSIGNAL
// keeps such a write from killing the tests with SIGPIPE.
void Peer::sendBytes(const std::string& bytes) {
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Sends one final, masked frame. Sizes below 126 fit the second byte; larger ones put 126 there
// and the size in two more bytes, so 16,384 becomes 126, 0x40, 0x00. Two bytes hold at most
// 65,535.
void Peer::sendFrame(Opcode opcode, const std::string& payload) {
    const std::size_t size = payload.size();
    std::string frame{static_cast<char>(0x80 | opcode), static_cast<char>(0x80 | std::min<std::size_t>(size, 126))};
    if (size >= 126)
        frame += {static_cast<char>(size >> 8), static_cast<char>(size)};
    const std::string neutralMask(4, '\0');
    sendBytes(frame + neutralMask + payload);
}

json Peer::receive() {
    // One deadline for the whole call: pings answered on the way do not extend it.
    deadline = Clock::now() + patience;
    while (const auto header = read(2)) {
        const int shortSize = (*header)[1] & 0x7f;
        const auto payload = read(shortSize == 126 ? bigEndian(read(2).value()) : shortSize);
        const int opcode = (*header)[0] & 0x0f;
        // The connection broke off inside a frame, which counts as an abrupt end.
        if (!payload)
            break;
        if (opcode == Text)
            return json::parse(*payload);
        if (opcode == Ping)
            sendFrame(Pong, *payload);
        if (opcode == Close) {
            // Completes the closing handshake by echoing the code, then ends the sending side.
            sendFrame(Close, *payload);
            shutdown(socket, SHUT_WR);
            return closed(bigEndian(*payload));
        }
    }
    return closed(1006);
}

json Peer::ask(const json& message) {
    send(message);
    return receive();
}

int Peer::closeCode() {
    for (;;)
        if (auto message = receive(); message["op"] == "closed")
            return message["code"];
}

std::vector<json> Peer::drain() {
    std::vector<json> messages;
    // The service does not know the op "marker" and says so after answering what was sent earlier.
    // That refusal therefore marks the end, and is itself left out of the result.
    for (auto message = ask({{"op", "marker"}}); message["reason"] != "unknown_op"; message = receive()) {
        if (message["op"] == "closed")
            throw std::runtime_error("The connection ended: " + message.dump());
        messages.push_back(message);
    }
    return messages;
}

json Peer::create(const std::string& room, bool listed) {
    return ask({{"op", "create"}, {"room", room}, {"listed", listed}});
}

json Peer::joinOrCreate(const std::string& room, bool listed) {
    return ask({{"op", "join_or_create"}, {"room", room}, {"listed", listed}});
}

// Returns exactly `size` bytes, or nothing if the connection ends first. A size of 0 succeeds
// without touching the socket, as empty payloads need.
std::optional<std::string> Peer::read(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t filled = 0; filled < size;) {
        // Rounded up: otherwise the last 0.4 ms would become 0 and count as time run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{socket, POLLIN};
        if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) == 0)
            throw std::runtime_error("The service says nothing");
        const auto count = recv(socket, bytes.data() + filled, size - filled, 0);
        if (count <= 0)
            return std::nullopt;
        filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

std::uint16_t freePort() {
    // Left open: a socket that is bound but does not listen keeps the port, yet lets a server that asks for it have it.
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    auto address = loopback(0);
    socklen_t size = sizeof address;
    if (bind(holder, reinterpret_cast<sockaddr*>(&address), size) != 0)
        throw std::runtime_error("No free port");
    // Binding to port 0 made the system choose, and this asks what it chose.
    getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void awaitListener(std::uint16_t port) {
    // Tries to connect every 5 ms. After the deadline the last failure is passed on to the caller.
    for (const auto deadline = Clock::now() + patience;; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        try {
            const Peer probe(port);
            return;
        } catch (const std::runtime_error&) {
            if (Clock::now() > deadline)
                throw;
        }
    }
}
