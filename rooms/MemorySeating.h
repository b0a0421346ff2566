#pragma once

#include "rooms/Seating.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace rooms {

/// The rooms of a single process. `seating.lua` keeps the same rules for several.
class MemorySeating final : public Seating {
public:
    void seat(Guest& guest, const SeatRequest& request, Answer answer) override;
    void close(Guest& guest, Done done) override;
    void relay(Guest& guest, std::string message, Done done) override;
    void leave(Guest& guest, Done done) override;

private:
    struct Occupant {
        Guest* guest;
        Player player;
    };

    struct Room {
        std::string lobby;
        std::string name;
        std::uint64_t serial = 0;
        bool listed = false;
        bool closed = false;
        /// Both seats have been taken once. A random join never finds it again, however it empties.
        bool filled = false;
        int lastActor = 0;
        std::vector<Occupant> occupants;
    };

    std::variant<Seat, Refusal> place(Guest& guest, const SeatRequest& request);
    Seat admit(Guest& guest, const std::string& profile, Room& room);
    void updateListing(Room& room);

    /// By lobby and name. Ordered, so that no choice of names can make a look-up slow.
    std::map<std::pair<std::string, std::string>, Room> rooms;
    /// What a random join may find, by lobby and oldest first: rooms whose one player awaits a first opponent.
    std::map<std::pair<std::string, std::uint64_t>, Room*> listings;
    std::unordered_map<const Guest*, Room*> roomOf;
    std::uint64_t lastSerial = 0;
};

} // namespace rooms
