/*
 * Speaks the rooms service's JSON messages over a transport that is reached through `open`, `send`
 * and `close`. Incoming text is posted to the main thread, parsed, and handed to `hear`, which
 * updates the connection's state and then tells the listeners. The `connection` object holds the
 * welcome, the pending seat request and the room, so dropping it forgets all three at once. Since
 * a listener may leave or disconnect from inside a callback, state is changed before `tell`, and
 * checked again where work follows.
 */
#include "platform/RoomsProtocol.h"

#include "platform/Json.h"
#include "platform/MainThread.h"
#include "platform/PlatformLog.h"

#include <algorithm>

namespace {

Json namedRoomRequest(const char* op, const std::string& name, Rooms::Listing listing) {
    return Json::object({{"op", op}, {"room", name}, {"listed", listing == Rooms::Listing::Listed}});
}

// `alive` is checked when the callback is due, not when it is posted, so a message already queued
// is dropped if its connection ends in the meantime.
void postWhile(std::weak_ptr<void> alive, std::function<void()> callback) {
    MainThread::post([alive = std::move(alive), callback = std::move(callback)] {
        if (!alive.expired())
            callback();
    });
}

} // namespace

Json RoomsProtocol::toJson(const Properties& properties) {
    return Json::object({properties.begin(), properties.end()});
}

Json RoomsProtocol::toJson(const Event& event) {
    auto data = Json::object();
    for (const auto& [key, value] : event.content)
        data.set(key, std::visit([](const auto& held) { return Json(held); }, value));
    return Json::object({{"op", "event"}, {"code", event.code}, {"data", data}});
}

Rooms::Player RoomsProtocol::playerFrom(const Json& player) {
    Player result{player["actor"].asInt(), player["name"].asString()};
    // Properties that are not strings are skipped, and so read as if the player had not announced
    // them.
    for (const auto& [key, value] : player["properties"].members())
        if (value.isString())
            result.properties[key] = value.asString();
    return result;
}

Rooms::Event RoomsProtocol::eventFrom(const Json& message) {
    Event event{static_cast<std::uint8_t>(message["code"].asInt())};
    for (const auto& [key, value] : message["data"].members()) {
        if (value.isString())
            event.content[key] = value.asString();
        else if (value.isNumber() && value.toInt())
            event.content[key] = value.asInt();
    }
    return event;
}

bool RoomsProtocol::connect(const std::string& region, const std::string& version) {
    if (connection || region.empty() || version.empty())
        return false;
    // Recorded before the attempt, so that `reconnect` can also repeat one that failed. A refused
    // call leaves them alone.
    lastRegion = region;
    lastVersion = version;
    connection = std::make_shared<Connection>();

    // Weak, so that the transport's callbacks do not keep a dropped connection alive; its expiry
    // is what silences them.
    const std::weak_ptr<void> current = connection;
    const auto onMessage = [this, current](std::string text) {
        postWhile(current, [this, text = std::move(text)] { hear(Json::parse(text).value_or(Json())); });
    };
    const auto onClosed = [this, current](DisconnectCause cause) {
        postWhile(current, [this, cause] { lose(cause); });
    };
    open(Json::object({{"op", "hello"}, {"app", app}, {"region", region}, {"version", version}}).dump(),
         {onMessage, onClosed});
    return true;
}

bool RoomsProtocol::reconnect() {
    return connect(lastRegion, lastVersion);
}

void RoomsProtocol::disconnect() {
    // The exchange makes a second call do nothing, and lets `connect` follow at once.
    if (!std::exchange(connection, nullptr))
        return;
    close();
    // Guarded by `lifetime`, as the connection is already gone. Being queued now, it runs before
    // anything a new connection posts.
    postWhile(lifetime, [this] { tell(&Listener::onDisconnected, DisconnectCause::Requested); });
}

void RoomsProtocol::setPlayer(const std::string& name, const Properties& properties) {
    // Kept even while not ready; `hear` announces it on the next welcome.
    localPlayer = {.name = name, .properties = properties};
    if (isReady())
        announcePlayer();
}

bool RoomsProtocol::joinRandomRoom() {
    return requestSeat(Json::object({{"op", "join_random"}}), &Listener::onJoinRandomFailed);
}

bool RoomsProtocol::createRoom(const std::string& name, Listing listing) {
    return requestSeat(namedRoomRequest("create", name, listing), &Listener::onCreateRoomFailed);
}

bool RoomsProtocol::joinOrCreateRoom(const std::string& name, Listing listing) {
    return requestSeat(namedRoomRequest("join_or_create", name, listing), &Listener::onJoinRoomFailed);
}

void RoomsProtocol::closeRoom() {
    if (isInRoom())
        send(R"({"op":"close"})");
}

void RoomsProtocol::leaveRoom() {
    if (!isInRoom())
        return;
    // Cleared before the service answers, so late news from this room finds `isInRoom` false and
    // is ignored.
    connection->room.reset();
    send(R"({"op":"leave"})");
}

bool RoomsProtocol::raiseEvent(const Event& event) {
    if (!isInRoom())
        return false;
    send(toJson(event).dump());
    return true;
}

const Rooms::Room* RoomsProtocol::currentRoom() const {
    return connection && connection->room ? &*connection->room : nullptr;
}

void RoomsProtocol::announcePlayer() {
    send(Json::object({{"op", "player"}, {"name", localPlayer.name}, {"properties", toJson(localPlayer.properties)}})
             .dump());
}

// `onRefusal` has two uses: it is the callback for a refusal, and while set it marks a request as
// unanswered. That is why a second request is turned away until `hearJoined` or `hearRefusal`
// clears it.
bool RoomsProtocol::requestSeat(const Json& request, Callback onRefusal) {
    if (!isReady() || isInRoom() || connection->onRefusal)
        return false;
    connection->onRefusal = onRefusal;
    send(request.dump());
    return true;
}

// Runs only while the connection lives, so `connection` is not null on entry. "joined" and
// "failed" count only when a request is waiting.
void RoomsProtocol::hear(const Json& message) {
    const std::string& op = message["op"].asString();
    const std::string& reason = message["reason"].asString();
    if (op == "welcome" && !isReady()) {
        connection->isWelcomed = true;
        // Sent before the listeners hear of the connection, so that a room request made in
        // `onConnected` goes out after the player's details.
        announcePlayer();
        tell(&Listener::onConnected);
    } else if (op == "joined" && connection->onRefusal) {
        hearJoined(message);
    } else if (op == "failed" && connection->onRefusal) {
        hearRefusal(reason);
    } else if (op == "error") {
        PlatformLog::warning("The rooms service rejected a message: " + reason);
        // Before the welcome an error ends the attempt. Afterwards only "bad_room" settles the
        // pending request; other errors are just logged.
        if (!isReady())
            lose(DisconnectCause::CannotConnect);
        else if (reason == "bad_room" && connection->onRefusal)
            hearRefusal(reason);
    } else if (isInRoom()) {
        hearRoomNews(op, message);
    }
}

void RoomsProtocol::hearJoined(const Json& message) {
    Room room{.name = message["room"].asString(),
              .localActor = message["actor"].asInt(),
              .masterActor = message["master"].asInt()};
    for (const Json& player : message["players"].elements())
        room.players.push_back(playerFrom(player));
    connection->room = std::move(room);
    connection->onRefusal = nullptr;

    if (message["created"].asBool())
        tell(&Listener::onCreatedRoom);
    // A listener may have left or disconnected during `onCreatedRoom`.
    if (isInRoom())
        tell(&Listener::onJoinedRoom);
}

// The pending mark is cleared before the listeners run, so they may make a new request from the
// callback.
void RoomsProtocol::hearRefusal(const std::string& reason) {
    // Told that its request failed, a searcher would ask again at once, and for as long as the trouble lasts.
    if (reason == "unavailable")
        lose(DisconnectCause::ServiceUnavailable);
    else
        tell(std::exchange(connection->onRefusal, nullptr));
}

void RoomsProtocol::hearRoomNews(const std::string& op, const Json& message) {
    Room& room = *connection->room;
    if (op == "event") {
        tell(&Listener::onEvent, eventFrom(message));
    } else if (op == "player_entered") {
        const Player player = playerFrom(message["player"]);
        room.players.push_back(player);
        tell(&Listener::onPlayerEntered, player);
    } else if (op == "player_left") {
        // An unknown actor changes nothing, not even the master.
        const auto leaver = std::ranges::find(room.players, message["actor"].asInt(), &Player::actor);
        if (leaver == room.players.end())
            return;
        // Copied first, because erasing invalidates `leaver`.
        const Player player = *leaver;
        room.players.erase(leaver);
        // Set before the callback: if actor 1 leaves and the message names 2 as master, client 2
        // already finds `isMasterClient` true in `onPlayerLeft`.
        room.masterActor = message["master"].asInt();
        tell(&Listener::onPlayerLeft, player);
    }
}

// The order lets a listener call `connect` from `onDisconnected`: `connection` is already empty,
// and `close` cannot hit the newly opened one.
void RoomsProtocol::lose(DisconnectCause cause) {
    connection.reset();
    close();
    tell(&Listener::onDisconnected, cause);
}
