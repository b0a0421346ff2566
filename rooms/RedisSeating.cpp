/*
 * Carries out seating by running one Lua script on Redis. Operations go out on the commands
 * connection; what happens comes back as notices on the process's own channel, and hear() matches
 * them to guests by ticket. The heartbeat drives the state from Down through Connecting to Up,
 * renews the lease and notices silence. A guest with a request or a seat has an entry in both
 * tickets and holders, and the two change together. Trouble ends in fail(), after which the next
 * beat connects again.
 */
#include "rooms/RedisSeating.h"

#include "platform/PlatformLog.h"

#include <hiredis.h>
#include <limits>
#include <random>

namespace rooms {
namespace {

constexpr std::string_view script =
#include "seating.lua.inc"
    ;

// Together these give up on Redis before the five-second lease runs out.
constexpr std::chrono::seconds beatInterval{1};
constexpr int mostUnansweredBeats = 3;

constexpr std::string_view noTicket = "-";

std::string randomName() {
    std::random_device random;
    std::string bytes(12, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return hexadecimal(bytes);
}

// Cuts the first line off the front of the view. Without a newline the whole rest is the line and
// the view ends up empty, so reading past the last field gives empty strings.
std::string takeLine(std::string_view& text) {
    const auto end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

int takeActor(std::string_view& text) {
    return parseNumber(takeLine(text), std::numeric_limits<int>::max()).value_or(0);
}

// Braces fix the order of evaluation from left to right, so the actor's line is taken before the
// profile's.
Player takePlayer(std::string_view& text) {
    return {takeActor(text), takeLine(text)};
}

std::string_view textOf(const redisReply& reply) {
    return reply.type == REDIS_REPLY_STRING ? std::string_view(reply.str, reply.len) : std::string_view();
}

} // namespace

RedisSeating::RedisSeating(asio::io_context& io, RedisAddress redis, Done onSettled)
    : io(io), redis(std::move(redis)), onSettled(std::move(onSettled)), heartbeat(io) {
    beat();
}

RedisSeating::~RedisSeating() {
    disconnect();
}

void RedisSeating::seat(Guest& guest, const SeatRequest& request, Answer answer) {
    if (state != State::Up)
        return answer(Refusal{"unavailable"});
    const auto ticket = std::to_string(++lastTicket);
    tickets[&guest] = ticket;
    holders[ticket] = {&guest, std::move(answer)};
    run({nameOf(request.kind), process, ticket, request.lobby, request.profile, hexadecimal(request.room), request.room,
         request.listed ? "listed" : "unlisted"});
}

void RedisSeating::close(Guest& guest, Done done) {
    runFor(guest, "close", {}, std::move(done));
}

void RedisSeating::relay(Guest& guest, std::string message, Done done) {
    runFor(guest, "relay", message, std::move(done));
}

void RedisSeating::leave(Guest& guest, Done done) {
    runFor(guest, "leave", {}, std::move(done));
    // Comes after runFor(), which needs the ticket to name the seat. Dropping the holder also
    // drops the callback of an unanswered request, and later notices for the ticket are ignored.
    if (const auto ticket = tickets.extract(&guest))
        holders.erase(ticket.mapped());
}

// A renewed notice sets the count to 0; the following beats make it 1, 2 and 3, and the fourth
// gives up. The same count limits an attempt to connect.
void RedisSeating::beat() {
    if (state == State::Down) {
        connect();
    } else if (++unansweredBeats > mostUnansweredBeats) {
        fail("no answer");
    } else if (state == State::Up) {
        run({"renew", process, noTicket});
        sweep();
    }
    heartbeat.expires_after(beatInterval);
    // Destroying the timer ends the wait with an error, and the handler must then leave this
    // object alone.
    heartbeat.async_wait([this](Error error) {
        if (!error)
            beat();
    });
}

void RedisSeating::connect() {
    state = State::Connecting;
    unansweredBeats = 0;
    process = randomName();

    const auto onFailure = [this](const std::string& why) { fail(why); };
    commands = std::make_shared<RedisConnection>(io, onFailure);
    inbox = std::make_shared<RedisConnection>(io, onFailure, [this](const redisReply& message) {
        if (message.type == REDIS_REPLY_ARRAY && message.elements == 3)
            hear(textOf(*message.element[2]));
    });
    commands->open(redis);
    inbox->open(redis);

    // A process that holds a lease but does not listen counts as dead, so listening comes first.
    inbox->command({"SUBSCRIBE", "rooms:inbox:" + process}, [this](const redisReply&) {
        commands->command({"SCRIPT", "LOAD", script}, [this](const redisReply& digest) {
            scriptDigest = textOf(digest);
            // The reply is not looked at: the state stays Connecting, and seat() refuses guests,
            // until a renewed notice comes in through the inbox.
            run({"begin", process, noTicket});
        });
    });
}

void RedisSeating::disconnect() {
    state = State::Down;
    commands->close();
    inbox->close();
}

void RedisSeating::sweep() {
    run({"sweep", process, noTicket}, [this](const redisReply& isMoreLeft) {
        if (isMoreLeft.integer == 1)
            sweep();
    });
}

// Logs a reason once while it stays the same, although the attempts repeat; reaching Up clears it.
void RedisSeating::fail(const std::string& why) {
    if (std::exchange(lastFailure, why) != why)
        PlatformLog::error("Redis at " + redis.address.text() + " is unavailable (" + why + "); " +
                           std::to_string(holders.size()) + " players lose their seats; retrying every second");
    disconnect();
    tickets.clear();
    // Tickets and holders are emptied before the callbacks run, so a guest that calls leave() from
    // its answer finds no ticket and is done at once. A holder that still has its answer was
    // waiting for a seat; the others had one.
    for (const auto& [ticket, holder] : std::exchange(holders, {})) {
        if (holder.answer)
            holder.answer(Refusal{"unavailable"});
        else
            holder.guest->evicted();
    }
    for (const auto& done : std::exchange(unfinished, {}))
        done();
    settle();
}

void RedisSeating::settle() {
    if (onSettled)
        std::exchange(onSettled, {})();
}

void RedisSeating::run(std::vector<std::string_view> arguments, RedisConnection::OnReply onReply) {
    // The 0 says that no keys follow, so the script gets the operation, the process, the ticket
    // and the rest as plain arguments.
    arguments.insert(arguments.begin(), {"EVALSHA", scriptDigest, "0"});
    commands->command(arguments, std::move(onReply));
}

void RedisSeating::runFor(const Guest& guest, std::string_view operation, std::string_view argument, Done done) {
    const auto ticket = tickets.find(&guest);
    if (ticket == tickets.end())
        return done();
    unfinished.push_back(std::move(done));
    run({operation, process, ticket->second, argument}, [this](const redisReply&) {
        // Replies come in the order of the commands, so the front entry belongs to this one. It
        // leaves the queue before it is called, because it may start another operation.
        const Done oldest = std::move(unfinished.front());
        unfinished.pop_front();
        oldest();
    });
}

// A notice is a ticket, a kind and the rest, line by line. From 7, seated, Hall, 2, 1 and a
// profile, ticket 7 gets actor 2 in room Hall with actor 1 as host; without the last two lines
// there is no host.
void RedisSeating::hear(std::string_view notice) {
    const auto ticket = takeLine(notice);
    const auto kind = takeLine(notice);
    if (kind == "renewed") {
        unansweredBeats = 0;
        if (std::exchange(state, State::Up) != State::Up) {
            lastFailure.clear();
            PlatformLog::info("Sharing rooms through Redis at " + redis.address.text() + " as " + process);
            settle();
        }
        return;
    }

    const auto found = holders.find(ticket);
    if (found == holders.end())
        return;
    Guest& guest = *found->second.guest;
    if (kind == "relayed") {
        guest.relayed(std::string(notice));
    } else if (kind == "entered") {
        guest.playerEntered(takePlayer(notice));
    } else if (kind == "left") {
        guest.playerLeft(takeActor(notice));
    } else if (const Answer answer = std::exchange(found->second.answer, {})) {
        if (kind == "seated") {
            Seat seat{takeLine(notice), takeActor(notice)};
            if (!notice.empty())
                seat.host = takePlayer(notice);
            answer(seat);
        } else {
            // The guest is forgotten before it hears the refusal, so it can ask for a seat again
            // from inside the answer.
            tickets.erase(&guest);
            holders.erase(found);
            answer(Refusal{std::string(notice)});
        }
    }
}

} // namespace rooms
