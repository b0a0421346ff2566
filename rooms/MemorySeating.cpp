/*
 * Seats guests in rooms for two, held in memory, and answers before each call returns. `place`
 * finds or creates a room and `admit` puts the guest in it; `leave` undoes that and erases an
 * emptied room. `rooms` owns the rooms, while `listings` and `roomOf` point into it, which works
 * because a std::map never moves its elements. Each change to a room must be followed by
 * `updateListing`.
 */
#include "rooms/MemorySeating.h"

namespace rooms {
namespace {

constexpr std::size_t seatsPerRoom = 2;

} // namespace

void MemorySeating::seat(Guest& guest, const SeatRequest& request, Answer answer) {
    answer(place(guest, request));
}

void MemorySeating::close(Guest& guest, Done done) {
    Room& room = *roomOf.at(&guest);
    room.closed = true;
    updateListing(room);
    done();
}

void MemorySeating::relay(Guest& guest, std::string message, Done done) {
    const auto& occupants = roomOf.at(&guest)->occupants;
    // A message sent while alone in the room is discarded, and `done` still follows.
    if (occupants.size() == seatsPerRoom)
        occupants[occupants[0].guest == &guest ? 1 : 0].guest->relayed(std::move(message));
    done();
}

void MemorySeating::leave(Guest& guest, Done done) {
    // `extract` comes back empty for a guest without a seat, so leaving twice only calls `done`.
    if (const auto seated = roomOf.extract(&guest)) {
        Room& room = *seated.mapped();
        const auto leaver = room.occupants.begin() + (room.occupants[0].guest == &guest ? 0 : 1);
        const int actor = leaver->player.actor;
        room.occupants.erase(leaver);
        // Must come before the room is erased, or `listings` would keep a dangling pointer.
        updateListing(room);
        if (room.occupants.empty())
            rooms.erase({room.lobby, room.name});
        else
            room.occupants[0].guest->playerLeft(actor);
    }
    done();
}

std::variant<Seat, Refusal> MemorySeating::place(Guest& guest, const SeatRequest& request) {
    if (request.kind == SeatRequest::Kind::JoinRandom) {
        // Serials start at 1, so serial 0 sorts before all of a lobby's rooms and the search lands
        // on the oldest: 3 if 3 and 7 are listed. It may also land in the next lobby, hence the
        // check.
        const auto oldest = listings.lower_bound({request.lobby, 0});
        if (oldest == listings.end() || oldest->first.first != request.lobby)
            return Refusal{"no_room"};
        return admit(guest, request.profile, *oldest->second);
    }

    const auto [entry, isNew] = rooms.try_emplace({request.lobby, request.room});
    Room& room = entry->second;
    if (isNew)
        room = {.lobby = request.lobby, .name = request.room, .serial = ++lastSerial, .listed = request.listed};
    else if (request.kind == SeatRequest::Kind::Create)
        return Refusal{"exists"};
    else if (room.closed)
        return Refusal{"closed"};
    else if (room.occupants.size() == seatsPerRoom)
        return Refusal{"full"};
    return admit(guest, request.profile, room);
}

Seat MemorySeating::admit(Guest& guest, const std::string& profile, Room& room) {
    // Numbers are not reused within a room: if actor 2 leaves, the next guest is 3.
    const Player player{++room.lastActor, profile};
    Seat seat{room.name, player.actor};
    if (!room.occupants.empty()) {
        seat.host = room.occupants[0].player;
        room.occupants[0].guest->playerEntered(player);
    }
    room.occupants.push_back({&guest, player});
    room.filled = room.filled || room.occupants.size() == seatsPerRoom;
    roomOf[&guest] = &room;
    updateListing(room);
    return seat;
}

void MemorySeating::updateListing(Room& room) {
    if (room.listed && !room.closed && !room.filled && room.occupants.size() == 1)
        listings[{room.lobby, room.serial}] = &room;
    else
        listings.erase({room.lobby, room.serial});
}

} // namespace rooms
