#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The realtime rooms service: finds a second player and carries events between the two.
///
/// A request that returns a bool says whether it was sent; its outcome reaches the listeners at the start of a later
/// frame. What the queries report changes together with those callbacks, except that `leaveRoom` and `disconnect`
/// take effect at once. Requests go out as they are made, so there is nothing to flush.
class Rooms : public Service<Rooms> {
public:
    using Properties = std::map<std::string, std::string>;

    struct Player {
        int actor = 0;
        std::string name;
        Properties properties;

        /// The empty text when the player announced no such property.
        std::string property(const std::string& key) const;
    };

    struct Room {
        std::string name;
        /// In join order.
        std::vector<Player> players;
        int localActor = 0;
        int masterActor = 0;
    };

    struct Event {
        using Content = std::map<std::string, std::variant<std::int32_t, std::string>>;

        std::uint8_t code = 0;
        Content content;

        /// Nothing when the key is missing or of the other type: the other player may send anything.
        std::optional<std::int32_t> integer(const std::string& key) const;
        std::optional<std::string> text(const std::string& key) const;
    };

    enum class Listing { Listed, Unlisted };

    enum class DisconnectCause {
        /// This client called `disconnect`.
        Requested,
        CannotConnect,
        ConnectionLost,
        Timeout,
        /// The service answers but cannot seat players at the moment.
        ServiceUnavailable,
    };
    static std::string nameOf(DisconnectCause cause);

    /// Hears the service from `addListener` until `removeListener` or its own end.
    class Listener {
    public:
        virtual void onConnected() {}
        /// Also ends an attempt to connect that failed.
        virtual void onDisconnected(DisconnectCause) {}
        /// `onJoinedRoom` follows.
        virtual void onCreatedRoom() {}
        virtual void onCreateRoomFailed() {}
        virtual void onJoinedRoom() {}
        virtual void onJoinRandomFailed() {}
        /// The room given to `joinOrCreateRoom` is full or closed.
        virtual void onJoinRoomFailed() {}
        virtual void onPlayerEntered(const Player&) {}
        virtual void onPlayerLeft(const Player&) {}
        virtual void onEvent(const Event&) {}

    protected:
        virtual ~Listener();
    };

    /// Listeners are called in the order they were added; adding one twice changes nothing.
    void addListener(Listener& listener);
    void removeListener(Listener& listener);

    /// Players meet only within one region and version. Refused while connected or connecting.
    virtual bool connect(const std::string& region, const std::string& version) = 0;
    /// `connect` with the region and version of the last one.
    virtual bool reconnect() = 0;
    /// Also gives up an attempt to connect. `connect` may follow at once; `onDisconnected` still comes first.
    virtual void disconnect() = 0;

    /// Connected and ready for requests, in a room or not.
    virtual bool isReady() const = 0;
    /// Neither connected nor connecting.
    virtual bool isClosed() const = 0;
    virtual const std::string& region() const = 0;
    virtual const std::string& version() const = 0;

    /// What the other player sees in rooms joined from now on. Kept across connections.
    virtual void setPlayer(const std::string& name, const Properties& properties) = 0;

    /// These three are refused unless ready, outside a room and with none of them unanswered. Rooms have two seats.
    virtual bool joinRandomRoom() = 0;
    virtual bool createRoom(const std::string& name, Listing listing) = 0;
    virtual bool joinOrCreateRoom(const std::string& name, Listing listing) = 0;

    /// Lets nobody else in. A player who was already on the way in still arrives.
    virtual void closeRoom() = 0;
    /// Nothing more is heard from the room, and the next request may follow at once.
    virtual void leaveRoom() = 0;
    /// To the other player only, reliably and in order. Refused outside a room.
    virtual bool raiseEvent(const Event& event) = 0;

    /// Null outside a room.
    virtual const Room* currentRoom() const = 0;
    bool isInRoom() const { return currentRoom() != nullptr; }
    /// True for the player who has been in the room longest.
    bool isMasterClient() const;

protected:
    /// Listeners may come and go during a callback.
    template <class... Parameters, class... Arguments>
    void tell(void (Listener::*callback)(Parameters...), const Arguments&... arguments) {
        for (Listener* listener : std::vector(listeners))
            if (isListening(listener))
                (listener->*callback)(arguments...);
    }

private:
    bool isListening(const Listener* listener) const;

    std::vector<Listener*> listeners;
};
