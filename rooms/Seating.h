#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace rooms {

struct Player {
    int actor = 0;
    /// A JSON object with the name and the properties, on one line.
    std::string profile;
};

struct SeatRequest {
    enum class Kind { JoinRandom, Create, JoinOrCreate };

    Kind kind = Kind::JoinRandom;
    /// Stands for app, region and version together. Hexadecimal digits and dots only.
    std::string lobby;
    /// Free of control characters.
    std::string room;
    bool listed = true;
    std::string profile;
};

/// The name of the request on the wire.
const char* nameOf(SeatRequest::Kind kind);

/// Two digits for each byte: what a client wrote, in a form that can mean nothing else.
std::string hexadecimal(const std::string& text);

struct Seat {
    std::string room;
    int actor = 0;
    /// Who was there first; nobody in a room that this request created.
    std::optional<Player> host;
};

struct Refusal {
    std::string reason;
};

/// Someone in a seat. None of these calls may call back into the seating.
class Guest {
public:
    virtual void playerEntered(const Player& player) = 0;
    virtual void playerLeft(int actor) = 0;
    virtual void relayed(std::string message) = 0;
    /// The seat is lost through no fault of the guest's.
    virtual void evicted() = 0;

protected:
    ~Guest() = default;
};

/// Who sits in which room. Each operation is atomic, and completes either inside the call or later.
/// A guest has one operation under way at a time, except that it may always `leave`.
class Seating {
public:
    using Answer = std::function<void(const std::variant<Seat, Refusal>&)>;
    using Done = std::function<void()>;

    virtual ~Seating() = default;

    /// For a guest without a seat.
    virtual void seat(Guest& guest, const SeatRequest& request, Answer answer) = 0;
    /// These two are for a guest with a seat.
    virtual void close(Guest& guest, Done done) = 0;
    virtual void relay(Guest& guest, std::string message, Done done) = 0;
    /// Gives up the seat or the request for one, if there is any. The guest is not called again.
    virtual void leave(Guest& guest, Done done) = 0;
};

} // namespace rooms
