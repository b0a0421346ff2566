/*
 * Runs the service on a single io_context: the loop accepts sockets, hands them with the seating
 * to connections, and waits for those to finish. Stopping closes the acceptor and dismisses the
 * connections; the context stops once the last has reported itself gone. A closed acceptor is the
 * sign of stopping that the other handlers test.
 */
#include "rooms/Server.h"

#include "platform/PlatformLog.h"
#include "rooms/Connection.h"
#include "rooms/MemorySeating.h"
#include "rooms/RedisSeating.h"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <unordered_set>

namespace rooms {
namespace {

constexpr std::chrono::seconds acceptRetry{1};

Tcp::endpoint resolve(asio::io_context& io, const Address& address) {
    return *Tcp::resolver(io).resolve(address.host, std::to_string(address.port), Tcp::resolver::passive).begin();
}

} // namespace

class Server::Loop {
public:
    explicit Loop(Settings given)
        : settings(std::move(given)), acceptor(io, resolve(io, settings.listen)),
          port(acceptor.local_endpoint().port()) {
        if (settings.stopsOnSignal) {
            signals.add(SIGTERM);
            signals.add(SIGINT);
            signals.async_wait([this](Error, int) { stop("asked to"); });
        }
        PlatformLog::info("Listening on " + Address{settings.listen.host, port}.text() + " for up to " +
                          std::to_string(settings.limits.connections) + " connections");
        if (settings.redis) {
            // Early clients wait in the backlog instead of being refused while Redis is still being reached.
            seating = std::make_unique<RedisSeating>(io, *settings.redis, [this] { accept(); });
        } else {
            seating = std::make_unique<MemorySeating>();
            accept();
        }
        // Nobody is connected yet, so the idle time starts here and a service without a single
        // visitor ends too.
        onEmpty();
    }

    void stop(const std::string& why) {
        if (!acceptor.is_open())
            return;
        PlatformLog::info("Stopping (" + why + ") with " + std::to_string(connections.size()) + " connections");
        acceptor.close();
        for (Connection* connection : connections)
            connection->dismiss();
        if (connections.empty())
            io.stop();
    }

    // Members are built in this order: the acceptor needs settings and io, and port reads what the
    // acceptor was bound to. The timers and the seating come later, so they are destroyed while io
    // still exists.
    const Settings settings;
    asio::io_context io{1};
    asio::basic_socket_acceptor<Tcp, Executor> acceptor;
    const std::uint16_t port;

private:
    void accept() {
        acceptor.async_accept([this](Error error, Socket socket) {
            // Closing the acceptor ends the pending accept with an error, which must not be logged
            // or retried.
            if (!acceptor.is_open())
                return;
            if (!error) {
                admit(std::move(socket));
                return accept();
            }
            PlatformLog::error("Cannot accept connections: " + error.message());
            // A failure such as a lack of file descriptors may last, so the retry waits instead of
            // spinning.
            retryTimer.expires_after(acceptRetry);
            retryTimer.async_wait([this](Error) { accept(); });
        });
    }

    void admit(Socket socket) {
        if (connections.size() >= settings.limits.connections) {
            if (!std::exchange(hasReportedFull, true))
                PlatformLog::warning("Full: turning new connections away");
            return;
        }
        connections.insert(&Connection::serve(std::move(socket), *seating, settings.limits,
                                              [this](Connection& gone) { forget(gone); }));
    }

    void forget(Connection& connection) {
        connections.erase(&connection);
        // With a limit of 1000 the warning is armed again below 900, so hovering at the limit does
        // not repeat it.
        if (connections.size() < settings.limits.connections * 9 / 10)
            hasReportedFull = false;
        if (connections.empty())
            onEmpty();
    }

    void onEmpty() {
        if (!acceptor.is_open()) {
            io.stop();
        } else if (settings.idleExit) {
            // Setting a new expiry cancels the earlier wait. With 60 seconds, a visitor from
            // second 30 to 50 moves the stop from 60 to 110.
            idleTimer.expires_after(*settings.idleExit);
            idleTimer.async_wait([this](Error error) {
                if (!error && connections.empty())
                    stop("idle");
            });
        }
    }

    asio::signal_set signals{io};
    Timer retryTimer{io};
    Timer idleTimer{io};
    std::unique_ptr<Seating> seating;
    std::unordered_set<Connection*> connections;
    bool hasReportedFull = false;
};

Server::Server(Settings settings) : loop(std::make_unique<Loop>(std::move(settings))) {}

// Defined here because unique_ptr needs the complete Loop to delete it.
Server::~Server() = default;

std::uint16_t Server::port() const {
    return loop->port;
}

void Server::run() {
    loop->io.run();
}

void Server::stop() {
    // The loop's state belongs to the thread in run(), so the stop is queued there rather than
    // done by the caller.
    asio::post(loop->io, [this] { loop->stop("asked to"); });
}

} // namespace rooms
