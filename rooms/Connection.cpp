/*
 * Carries one client's messages over a WebSocket and holds it to the limits, from the handshake to
 * the closed socket. A message is read, charged, parsed and given to the client, and the next read
 * starts only when the client calls `done`. Outgoing messages wait in a queue with one write under
 * way at a time. Pending operations hold a shared pointer to the connection, which keeps it alive.
 * However it ends, `drop` is the last step.
 */
#include "rooms/Connection.h"

#include "platform/PlatformLog.h"
#include "rooms/Address.h"
#include "rooms/Client.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <list>

namespace rooms {
namespace {

namespace websocket = boost::beast::websocket;
using CloseCode = websocket::close_code;

/// Left alone, the kernel would hold megabytes for each slow reader.
constexpr int kernelSendBuffer = 64 * 1024;
/// Deadlines are rounded up to this, so that thousands of connections share a few wake-ups.
using WakeStep = std::chrono::duration<Clock::rep, std::ratio<1, 50>>;

class WebSocketConnection final : public Connection,
                                  private Client::Line,
                                  public std::enable_shared_from_this<WebSocketConnection> {
public:
    WebSocketConnection(Socket socket, Seating& seating, const Limits& limits, std::function<void(Connection&)> onGone)
        : stream(std::move(socket)), timer(stream.get_executor()), limits(limits), onGone(std::move(onGone)),
          client(*this, seating), credits(limits.burstCredits) {}

    // Separate from the constructor because shared_from_this works only once a shared pointer owns
    // the object.
    void start() {
        Error ignored;
        // The peer's address is stored now because a socket can no longer name it after the
        // connection breaks, and `report` needs it then.
        peer = stream.next_layer().remote_endpoint(ignored);
        stream.next_layer().set_option(Tcp::no_delay(true), ignored);
        stream.next_layer().set_option(Socket::send_buffer_size(kernelSendBuffer), ignored);
        stream.read_message_max(limits.message);
        stream.auto_fragment(false);
        // Pings and pongs cost one credit and refresh `lastHeard`, which is how a pong answers
        // `ping`. The bare `this` is enough because the stream is a member.
        stream.control_callback([this](websocket::frame_type, boost::beast::string_view) { charge(0); });

        // With a hello limit of 5 s and a silence limit of 4 s, the first wake is at 4 s. If
        // nothing was heard, `onWake` sets the next for 5 s, where a client without a hello is
        // expelled.
        wakeAt(lastHeard + std::min(limits.hello, limits.silence));
        stream.async_accept([this, self = shared_from_this()](Error error) {
            if (error || state != State::Upgrading)
                return drop();
            state = State::Open;
            read();
        });
    }

    void dismiss() override { close(CloseCode::going_away); }

private:
    // The order matters: states only move forward, and `expel` and `close` compare them with `<`
    // and `>=`.
    enum class State { Upgrading, Open, Closing, Gone };

    void read() {
        if (state != State::Open)
            return;
        stream.async_read(incoming, [this, self = shared_from_this()](Error error, std::size_t) { onRead(error); });
    }

    void onRead(Error error) {
        if (state != State::Open)
            return;
        if (error) {
            // Beast has already answered these with the fitting close code.
            if (error == websocket::error::message_too_big || error == websocket::condition::protocol_violation)
                report(error.message());
            return drop();
        }
        if (!stream.got_text())
            return expel(CloseCode::unknown_data, "binary message");
        // On false, `charge` has already begun the closing.
        if (!charge(incoming.size()))
            return;

        // The buffer must be emptied before `handle`, which may call `done` at once and so start a
        // read that appends to it. The request must therefore own its text. Shrinking frees the
        // memory while the client is idle.
        auto request = parseRequest({static_cast<const char*>(incoming.data().data()), incoming.size()}, limits);
        incoming.clear();
        incoming.shrink_to_fit();
        client.handle(std::move(request), [self = shared_from_this()] { self->read(); });
    }

    /// Takes note of a sign of life and makes the client pay for it. False if it cannot.
    bool charge(std::size_t bytes) {
        const auto now = Clock::now();
        const std::chrono::duration<double> rest = now - std::exchange(lastHeard, now);
        // The refill is capped before the cost is taken off. At 100 credits a second and 2048
        // bytes a credit, a message of 4096 bytes costs 3 credits, which come back in 30 ms.
        credits = std::min(credits + rest.count() * limits.creditsPerSecond, limits.burstCredits);
        credits -= 1 + static_cast<double>(bytes) / static_cast<double>(limits.bytesPerCredit);
        if (credits < 0)
            expel(CloseCode::policy_error, "flood");
        return credits >= 0;
    }

    void send(std::string message) override {
        if (state != State::Open)
            return;
        queuedBytes += message.size();
        if (queuedBytes > limits.queue)
            return expel(CloseCode::policy_error, "slow reader");
        // The message being written stays at the front until its write ends, since the write reads
        // from it. A size of 1 after the push therefore means that no write is under way.
        outgoing.push_back(std::move(message));
        if (outgoing.size() == 1)
            write();
    }

    void write() {
        stream.async_write(asio::buffer(outgoing.front()), [this, self = shared_from_this()](Error error, std::size_t) {
            if (state != State::Open)
                return;
            if (error)
                return drop();
            queuedBytes -= outgoing.front().size();
            outgoing.pop_front();
            if (!outgoing.empty())
                write();
        });
    }

    void wakeAt(Clock::time_point time) {
        // Setting the expiry cancels the earlier wait, so only the latest deadline counts. The
        // step is 20 ms: a deadline at 4.003 s on the clock becomes 4.020 s.
        timer.expires_at(std::chrono::ceil<WakeStep>(time));
        timer.async_wait([this, self = shared_from_this()](Error error) {
            // A wait that had already ended when the timer was set again is not cancelled.
            if (!error && timer.expiry() <= Clock::now())
                onWake();
        });
    }

    /// One timer keeps every deadline. Messages do not touch it; it finds out from `lastHeard` when it wakes.
    void onWake() {
        // While closing, a wake means that the farewell time ran out before the handshake
        // finished.
        if (state == State::Closing || state == State::Gone)
            return drop();
        const auto now = Clock::now();
        // `max()` stands for no deadline and drops out of each `min` below.
        const auto helloDeadline = client.hasSaidHello() ? Clock::time_point::max() : opened + limits.hello;
        if (now >= helloDeadline)
            return expel(CloseCode::policy_error, "no hello");
        // Something was heard since the timer was set. With a silence limit of 4 s and a message
        // at 3 s, the wake at 4 s only moves the timer to 7 s.
        if (now < lastHeard + limits.silence)
            return wakeAt(std::min(lastHeard + limits.silence, helloDeadline));
        // A ping newer than the last sign of life went unanswered for a whole silence period: last
        // heard at 0 s, pinged at 4 s, dropped at 8 s.
        if (lastPinged > lastHeard && client.hasSaidHello()) {
            report("no sign of life");
            return drop();
        }
        lastPinged = now;
        ping();
        wakeAt(std::min(now + limits.silence, helloDeadline));
    }

    void ping() {
        // Beast allows one outstanding ping per stream, so another is skipped until the first has
        // been sent.
        if (state != State::Open || std::exchange(isPinging, true))
            return;
        stream.async_ping({}, [this, self = shared_from_this()](Error) { isPinging = false; });
    }

    void turnAway() override { close(CloseCode::try_again_later); }

    void expel(CloseCode code, const char* offence) {
        if (state < State::Closing)
            report(offence);
        close(code, offence);
    }

    // `reason` is kept as a bare pointer until the posted handler runs, so callers must pass
    // string literals.
    void close(CloseCode code, const char* reason = "") {
        if (state >= State::Closing)
            return;
        const bool wasOpen = std::exchange(state, State::Closing) == State::Open;
        wakeAt(Clock::now() + limits.farewell);
        // Later, because the caller may be the seating or Beast in the middle of a frame. It also means that when both
        // players of a room are sent away, neither is told that the other gave up.
        asio::post(stream.get_executor(), [this, self = shared_from_this(), wasOpen, code, reason] {
            // Before the upgrade is complete there is no WebSocket to close politely, so the
            // socket is simply dropped.
            if (!wasOpen || state == State::Gone)
                return drop();
            // The seat is given up now, not after the handshake, so a slow farewell does not hold
            // it. The second `end`, from `drop`, finds the actor already cleared.
            client.end();
            stream.async_close({code, reason}, [self](Error) { self->drop(); });
        });
    }

    void drop() {
        // Several operations can fail in turn, and the exchange lets just the first of them
        // through. Closing the socket makes the rest finish, and their handlers then release the
        // connection.
        if (std::exchange(state, State::Gone) == State::Gone)
            return;
        client.end();
        timer.cancel();
        Error ignored;
        stream.next_layer().close(ignored);
        onGone(*this);
    }

    void report(const std::string& offence) const {
        PlatformLog::warning("Closing " + Address{peer.address().to_string(), peer.port()}.text() + ": " + offence);
    }

    // `false` leaves out support for compressed messages.
    websocket::stream<Socket, false> stream;
    Timer timer;
    // Held by reference, so the limits must outlive the connection.
    const Limits& limits;
    std::function<void(Connection&)> onGone;
    Client client;
    Tcp::endpoint peer;
    State state = State::Upgrading;

    boost::beast::flat_buffer incoming;
    /// A list, because an empty deque would cost each connection half a kilobyte.
    std::list<std::string> outgoing;
    // The sizes of all messages in `outgoing`, including the one being written.
    std::size_t queuedBytes = 0;

    double credits;
    Clock::time_point opened = Clock::now();
    Clock::time_point lastHeard = opened;
    // Starts at the clock's epoch, before `lastHeard`, so no ping counts as unanswered yet.
    Clock::time_point lastPinged;
    bool isPinging = false;
};

} // namespace

Connection& Connection::serve(Socket socket, Seating& seating, const Limits& limits,
                              std::function<void(Connection&)> onGone) {
    const auto connection =
        std::make_shared<WebSocketConnection>(std::move(socket), seating, limits, std::move(onGone));
    // From here on the handlers set up by `start` own the connection; the local pointer ends with
    // this function.
    connection->start();
    return *connection;
}

} // namespace rooms
