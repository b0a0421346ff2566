/*
 * Turns a client's requests into calls on the seating, and the outcomes into JSON messages on the
 * line. `handle` checks the order of requests and picks an `on` overload, which passes `done` on
 * or calls it once the answer is sent. `actor` is set while the client sits in a room and decides
 * which requests are allowed. News of the other player arrives through the Guest methods.
 */
#include "rooms/Client.h"

namespace rooms {
namespace {

using request::Nonsense;
using std::to_string;

// Profiles and event data are JSON already, so messages are put together as text instead of being parsed again.
std::string describe(const Player& player) {
    // Dropping the profile's opening brace splices its members in after the actor: `{"name":"A"}`
    // for actor 2 becomes `{"actor":2,"name":"A"}`. The profile must therefore be an object with
    // at least one member.
    return R"({"actor":)" + to_string(player.actor) + "," + player.profile.substr(1);
}

} // namespace

void Client::handle(Request request, Done done) {
    // The two sides are equal in just the wrong cases: a second Hello, or anything else before the
    // first. Nonsense is let through unchanged so that it keeps its own reason.
    if (!std::holds_alternative<Nonsense>(request) && std::holds_alternative<request::Hello>(request) == hasSaidHello())
        request = Nonsense{hasSaidHello() ? "hello_twice" : "hello_first"};
    std::visit([&](auto& parsed) { on(std::move(parsed), std::move(done)); }, request);
}

void Client::end() {
    actor.reset();
    // The callback captures nothing, so it may run after the client is destroyed.
    seating.leave(*this, [] {});
}

void Client::on(request::Hello hello, Done done) {
    lobby = std::move(hello.lobby);
    line.send(R"({"op":"welcome"})");
    done();
}

void Client::on(request::SetPlayer player, Done done) {
    profile = std::move(player.profile);
    done();
}

void Client::on(SeatRequest request, Done done) {
    if (actor) {
        refuse(request.kind, "in_room");
        return done();
    }
    request.lobby = lobby;
    request.profile = profile;
    // `kind` is copied because `request` is gone by the time a seating answers later.
    seating.seat(*this, request, [this, kind = request.kind, done = std::move(done)](const auto& outcome) {
        if (const auto* seat = std::get_if<Seat>(&outcome))
            sit(*seat);
        else
            refuse(kind, std::get<Refusal>(outcome).reason);
        done();
    });
}

void Client::on(request::Close, Done done) {
    // The seating may assume a seated guest: MemorySeating looks the room up with `at`, which
    // throws for anyone else.
    if (!actor)
        return on(Nonsense{"not_in_room"}, std::move(done));
    seating.close(*this, std::move(done));
}

void Client::on(request::Event event, Done done) {
    if (!actor)
        return on(Nonsense{"not_in_room"}, std::move(done));
    seating.relay(*this,
                  R"({"op":"event","code":)" + to_string(event.code) + R"(,"from":)" + to_string(*actor) +
                      R"(,"data":)" + event.data + "}",
                  std::move(done));
}

void Client::on(request::Leave, Done done) {
    actor.reset();
    seating.leave(*this, [this, done = std::move(done)] {
        line.send(R"({"op":"left"})");
        done();
    });
}

void Client::on(Nonsense nonsense, Done done) {
    line.send(R"({"op":"error","reason":)" + jsonString(nonsense.reason) + "}");
    done();
}

void Client::sit(const Seat& seat) {
    // `seat.host` is empty when nobody else is in the room. The client is then reported as
    // creator, master and sole player. If actor 2 joins actor 1, `created` is false, `master` is 1
    // and the host is listed first.
    actor = seat.actor;
    line.send(R"({"op":"joined","room":)" + jsonString(seat.room) + R"(,"created":)" + (seat.host ? "false" : "true") +
              R"(,"actor":)" + to_string(seat.actor) + R"(,"master":)" +
              to_string(seat.host ? seat.host->actor : seat.actor) + R"(,"players":[)" +
              (seat.host ? describe(*seat.host) + "," : "") + describe({seat.actor, profile}) + "]}");
}

void Client::refuse(SeatRequest::Kind kind, const std::string& reason) {
    line.send(R"({"op":"failed","request":)" + jsonString(nameOf(kind)) + R"(,"reason":)" + jsonString(reason) + "}");
}

void Client::playerEntered(const Player& player) {
    line.send(R"({"op":"player_entered","player":)" + describe(player) + "}");
}

void Client::playerLeft(int leaver) {
    // With two seats, whoever stays is the master.
    line.send(R"({"op":"player_left","actor":)" + to_string(leaver) + R"(,"master":)" + to_string(actor.value_or(0)) +
              "}");
}

void Client::relayed(std::string message) {
    line.send(std::move(message));
}

void Client::evicted() {
    // Clearing the actor first makes any later Close or Event answer `not_in_room` instead of
    // reaching the seating.
    actor.reset();
    line.turnAway();
}

} // namespace rooms
