#pragma once

#include "platform/RoomsProtocol.h"

#include <set>

/// The game's real rooms client, with the test playing the service and the other player. There is no socket and no
/// clock: whatever the service says arrives at the start of the next frame.
class FakeRooms final : public RoomsProtocol {
public:
    FakeRooms() : RoomsProtocol("test") {}

    /// The other player sits in a room first, and so becomes the master: a listed room, or the private one named.
    void peerWaits(const std::string& name, const Properties& properties = {}, const std::string& privateRoom = {});
    /// The other player joins the game's room. False if there is none, or it is closed or full.
    bool peerEnters(const std::string& name, const Properties& properties = {});
    /// `rooms.peerRaises({2, {{"answer", 1}, {"score", 12}}})`. Throws unless both players are in the room.
    void peerRaises(const Event& event);
    void peerLeaves();
    /// Any text at all, as if from the service. Unheard without a connection.
    void serviceSays(std::string message);
    bool hasPeer() const { return peer.has_value(); }
    void dropConnection(DisconnectCause cause = DisconnectCause::ConnectionLost);

    /// While false, attempts to connect fail.
    bool isReachable = true;
    /// While false, asking for a seat ends in `DisconnectCause::ServiceUnavailable`.
    bool canSeat = true;
    /// While false, asking for a seat gets no answer.
    bool answersSeatRequests = true;
    /// So many of the next `createRoom` calls find their name taken.
    int takenNames = 0;
    std::set<std::string> fullRooms;

    /// The `op` of each message that the game sent.
    std::vector<std::string> requests;
    /// The name and properties that the game announced last.
    Player announced;
    /// The game's events that reached the other player.
    std::vector<Event> peerEvents;
    /// Of the room that the game joined last.
    bool isRoomListed = false;
    bool isRoomClosed = false;

private:
    void open(std::string hello, Inbox inbox) override;
    void send(std::string message) override;
    void close() override;

    void answerSeatRequest(const std::string& op, const Json& request);
    void seat(const std::string& name, bool listed);
    void unseat();
    void say(const Json& message);

    struct Waiting {
        Player player;
        std::string privateRoom;
    };

    std::optional<Inbox> inbox;
    std::optional<Waiting> waiting;
    std::optional<Player> peer;
    /// Zero outside a room.
    int gameActor = 0;
    int lastActor = 0;
};
