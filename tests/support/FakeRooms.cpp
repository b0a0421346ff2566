/*
 * Plays the rooms service within the process. Messages from the client are parsed in `send` and
 * acted on by their `op`, while the peer functions change the same seats from the other side; both
 * answer through `say`. A game actor of zero means that the game has no seat, and losing the
 * connection clears the seat as well.
 */
#include "tests/support/FakeRooms.h"

#include "platform/Json.h"

namespace {

Json describe(const Rooms::Player& player, int actor) {
    return Json::object(
        {{"actor", actor}, {"name", player.name}, {"properties", RoomsProtocol::toJson(player.properties)}});
}

} // namespace

// Nothing is sent yet. The player takes a seat only when a request of the game finds this room.
void FakeRooms::peerWaits(const std::string& name, const Properties& properties, const std::string& privateRoom) {
    waiting = {{1, name, properties}, privateRoom};
}

bool FakeRooms::peerEnters(const std::string& name, const Properties& properties) {
    if (!gameActor || isRoomClosed || peer)
        return false;
    // Numbers are not reused within a room: if actor 2 leaves, the next to enter is 3.
    peer = {++lastActor, name, properties};
    say(Json::object({{"op", "player_entered"}, {"player", describe(*peer, peer->actor)}}));
    return true;
}

void FakeRooms::peerRaises(const Event& event) {
    if (!peer)
        throw std::logic_error("The other player is not in a room with the game");
    // The sender is added here, as the service would do, and is not part of the event that the
    // test gives.
    say(toJson(event).set("from", peer->actor));
}

void FakeRooms::peerLeaves() {
    // Also calls off a player who is still waiting for the game.
    waiting.reset();
    if (const auto leaver = std::exchange(peer, std::nullopt))
        say(Json::object({{"op", "player_left"}, {"actor", leaver->actor}, {"master", gameActor}}));
}

void FakeRooms::serviceSays(std::string message) {
    if (inbox)
        inbox->message(std::move(message));
}

void FakeRooms::dropConnection(DisconnectCause cause) {
    // The client has to be told before `close` throws the inbox away.
    if (inbox)
        inbox->closed(cause);
    close();
}

void FakeRooms::open(std::string hello, Inbox opened) {
    // Set before the check, because a failed attempt is reported through this same inbox.
    inbox = std::move(opened);
    if (isReachable)
        send(std::move(hello));
    else
        dropConnection(DisconnectCause::CannotConnect);
}

void FakeRooms::send(std::string message) {
    if (!inbox)
        return;
    const Json request = Json::parse(message).value();
    const std::string& op = request["op"].asString();
    requests.push_back(op);
    if (op == "hello") {
        say(Json::object({{"op", "welcome"}}));
    } else if (op == "player") {
        announced = playerFrom(request);
    } else if (op == "close") {
        isRoomClosed = true;
    } else if (op == "event") {
        // Without another player the event reaches nobody, though its `op` is still in `requests`.
        if (peer)
            peerEvents.push_back(eventFrom(request));
    } else if (op == "leave") {
        unseat();
        say(Json::object({{"op", "left"}}));
    } else if (answersSeatRequests) {
        answerSeatRequest(op, request);
    }
}

void FakeRooms::close() {
    inbox.reset();
    unseat();
}

void FakeRooms::answerSeatRequest(const std::string& op, const Json& request) {
    const auto refuse = [&](const char* reason) {
        say(Json::object({{"op", "failed"}, {"request", op}, {"reason", reason}}));
    };
    const std::string& name = request["room"].asString();
    if (!canSeat)
        return refuse("unavailable");
    // Counts down with each refusal: with 2, two attempts to create are refused and the third goes
    // on.
    if (op == "create" && takenNames > 0) {
        --takenNames;
        return refuse("exists");
    }
    if (fullRooms.contains(name))
        return refuse(op == "create" ? "exists" : "full");
    // A listed room has an empty private name, so it matches a request that names no room, and is
    // then called "Room1". A private one matches only its own name.
    if (op != "create" && waiting && waiting->privateRoom == name) {
        peer = std::exchange(waiting, std::nullopt)->player;
        return seat(name.empty() ? "Room1" : name, name.empty());
    }
    if (op == "join_random")
        return refuse("no_room");
    // What gets this far finds nobody waiting and seats the game alone, even if it asked to join
    // by name.
    seat(name, request["listed"].asBool());
}

void FakeRooms::seat(const std::string& name, bool listed) {
    isRoomListed = listed;
    isRoomClosed = false;
    // A player who waited is actor 1, which makes the game 2. Otherwise the game is 1 and the next
    // to enter becomes 2.
    lastActor = gameActor = peer ? 2 : 1;
    auto players = Json::array();
    if (peer)
        players.push(describe(*peer, peer->actor));
    players.push(describe(announced, gameActor));
    say(Json::object({{"op", "joined"},
                      {"room", name},
                      {"created", !peer},
                      {"actor", gameActor},
                      {"master", 1},
                      {"players", players}}));
}

void FakeRooms::unseat() {
    gameActor = 0;
    peer.reset();
}

// Needs a connection. The callers have one: a seat is cleared together with the inbox, and `send`
// returns early without it.
void FakeRooms::say(const Json& message) {
    inbox->message(message.dump());
}
