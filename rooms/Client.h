#pragma once

#include "rooms/Request.h"

namespace rooms {

/// The protocol as one client sees it, apart from how its messages travel.
class Client final : private Guest {
public:
    /// Neither call may call back into the client.
    class Line {
    public:
        virtual void send(std::string message) = 0;
        /// Ends the connection because the service cannot go on with it for now.
        virtual void turnAway() = 0;

    protected:
        ~Line() = default;
    };

    Client(Line& line, Seating& seating) : line(line), seating(seating) {}

    /// The next request waits for `done`: answers keep their order, and no client can pile up work in Redis.
    /// The client must live for as long as `done` does.
    void handle(Request request, Seating::Done done);
    /// The connection is over. Must be called before the client is destroyed.
    void end();

    bool hasSaidHello() const { return !lobby.empty(); }

private:
    using Done = Seating::Done;

    void on(request::Hello hello, Done done);
    void on(request::SetPlayer player, Done done);
    void on(SeatRequest request, Done done);
    void on(request::Close, Done done);
    void on(request::Event event, Done done);
    void on(request::Leave, Done done);
    void on(request::Nonsense nonsense, Done done);
    void sit(const Seat& seat);
    void refuse(SeatRequest::Kind kind, const std::string& reason);

    void playerEntered(const Player& player) override;
    void playerLeft(int leaver) override;
    void relayed(std::string message) override;
    void evicted() override;

    Line& line;
    Seating& seating;
    std::string lobby;
    std::string profile = R"({"name":"","properties":{}})";
    /// Empty outside a room.
    std::optional<int> actor;
};

} // namespace rooms
