#pragma once

#include "rooms/Asio.h"
#include "rooms/Limits.h"
#include "rooms/Seating.h"

namespace rooms {

/// A client's WebSocket. It owns itself; the implementation is hidden because Beast is slow to compile.
class Connection {
public:
    /// `onGone` is called once, never from inside a call, when the seat is given up and the socket closed.
    /// The connection must not be used after that.
    static Connection& serve(Socket socket, Seating& seating, const Limits& limits,
                             std::function<void(Connection&)> onGone);

    /// Tells the client that the service is stopping.
    virtual void dismiss() = 0;

protected:
    ~Connection() = default;
};

} // namespace rooms
