#pragma once

#include "platform/Rooms.h"

#include <functional>
#include <memory>

class Json;

/// The client's half of the conversation with corvantiske-rooms. A subclass carries the messages.
class RoomsProtocol : public Rooms {
public:
    /// Where a subclass puts what arrives on one connection. Safe to call from any thread, and at any time: what
    /// belongs to a connection that is over goes unheard.
    struct Inbox {
        std::function<void(std::string)> message;
        std::function<void(DisconnectCause)> closed;
    };

    static Json toJson(const Properties& properties);
    static Json toJson(const Event& event);
    /// These leave out what is of a type that the interface has no place for.
    static Player playerFrom(const Json& player);
    static Event eventFrom(const Json& message);

    bool connect(const std::string& region, const std::string& version) final;
    bool reconnect() final;
    void disconnect() final;

    bool isReady() const final { return connection && connection->isWelcomed; }
    bool isClosed() const final { return !connection; }
    const std::string& region() const final { return lastRegion; }
    const std::string& version() const final { return lastVersion; }

    void setPlayer(const std::string& name, const Properties& properties) final;
    bool joinRandomRoom() final;
    bool createRoom(const std::string& name, Listing listing) final;
    bool joinOrCreateRoom(const std::string& name, Listing listing) final;
    void closeRoom() final;
    void leaveRoom() final;
    bool raiseEvent(const Event& event) final;
    const Room* currentRoom() const final;

protected:
    explicit RoomsProtocol(std::string app) : app(std::move(app)) {}

    /// Connects to the service of `region()` and sends `hello` first.
    virtual void open(std::string hello, Inbox inbox) = 0;
    virtual void send(std::string message) = 0;
    virtual void close() = 0;

private:
    using Callback = void (Listener::*)();

    struct Connection {
        bool isWelcomed = false;
        /// Set while a request for a seat is unanswered.
        Callback onRefusal = nullptr;
        std::optional<Room> room;
    };

    void announcePlayer();
    bool requestSeat(const Json& request, Callback onRefusal);
    void hear(const Json& message);
    void hearJoined(const Json& message);
    void hearRefusal(const std::string& reason);
    void hearRoomNews(const std::string& op, const Json& message);
    void lose(DisconnectCause cause);

    std::string app;
    std::string lastRegion;
    std::string lastVersion;
    Player localPlayer;
    /// Shared only so that queued messages can tell whether it is still the current one.
    std::shared_ptr<Connection> connection;
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};
