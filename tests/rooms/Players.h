/*
 * Brings peers to the states from which most room tests start: greeted by the service, or seated
 * together in a room. The setup is checked with expectations of its own.
 */
#pragma once

#include "tests/rooms/Peer.h"

#include <gmock/gmock.h>

/// A peer that the service has welcomed.
inline Peer welcomed(std::uint16_t port, const std::string& app = "quiz", const std::string& region = "eu",
                     const std::string& version = "1") {
    Peer peer(port);
    peer.upgrade();
    EXPECT_EQ(peer.ask({{"op", "hello"}, {"app", app}, {"region", region}, {"version", version}}),
              json({{"op", "welcome"}}));
    return peer;
}

/// Two players who have met in a listed room.
struct Pair {
    Pair(Peer first, Peer second, const std::string& room = "room") : host(std::move(first)), guest(std::move(second)) {
        EXPECT_EQ(host.create(room)["op"], "joined");
        // Number 2 shows that the guest entered the host's room instead of creating another.
        EXPECT_EQ(guest.joinOrCreate(room)["actor"], 2);
        // Also takes this message off the host's connection, so a test's first receive() gets
        // something new.
        EXPECT_EQ(host.receive()["op"], "player_entered");
    }

    bool canTalk() {
        // Both speak before either listens.
        host.raise("ping");
        guest.raise("pong");
        return guest.receive()["data"] == "ping" && host.receive()["data"] == "pong";
    }

    Peer host;
    Peer guest;
};
