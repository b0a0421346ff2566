/*
 * Simulates many pairs of players over WebSockets on a single thread and measures how their events
 * arrive. Players connect a batch at a time; once each has been seated or has failed, the hosts
 * start rounds of questions and answers. Events carry sender, serial and sending time, by which
 * the receiver tells a good delivery from a bad one. A timer leads the run from seating through
 * play to a short pause for the last events. Handlers share the run's state without locks, which
 * holds only while one thread runs them.
 */
#include "tools/rooms-load/Load.h"

#include "rooms/Asio.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <list>
#include <nlohmann/json.hpp>
#include <random>

namespace Load {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using rooms::Clock;
using rooms::Error;
using rooms::Timer;

// The number of players still on their way to a seat stays at or below this, as each one that
// settles lets in the next.
constexpr int playersArrivingAtOnce = 64;
constexpr auto timeToSeatEverybody = 60s;
constexpr auto timeForLastEvents = 2s;
/// As often as the game does it.
constexpr auto pingInterval = 3s;
constexpr std::size_t questionSize = 250;

class Run;

/// Players 2n and 2n + 1 share a duel.
class Player {
public:
    Player(Run& run, int number);

    void arrive();
    void playFrom(Clock::time_point time);

private:
    void greet();
    void read();
    void hear(const json& message);
    void hearEvent(const json& message);
    void askQuestion();
    void answerSoon();
    void raise(int code, json data);
    void send(const json& message);
    void write();
    void pingAt(Clock::time_point time);
    void settle();
    bool survives(const Error& error);

    Run& run;
    const int number;
    boost::beast::websocket::stream<rooms::Socket, false> stream;
    boost::beast::flat_buffer incoming;
    // The front is the message being written and stays until that ends, since the socket reads
    // straight from it. A list keeps it in place while others are added.
    std::list<std::string> outgoing;
    Timer roundTimer;
    Timer answerTimer;
    Timer pingTimer;
    int eventsSent = 0;
    // Also the serial expected next from the other player.
    int eventsHeard = 0;
    bool isSettled = false;
    bool hasFailed = false;
};

class Run {
public:
    explicit Run(const Plan& plan) : plan(plan) {}

    Outcome play() {
        for (int i = 0; i < playersArrivingAtOnce; ++i)
            admitNext();
        // Gives up on seating. The start of play sets the same timer again, which cancels this.
        after(timeToSeatEverybody, [this] { io.stop(); });
        io.run();
        return std::move(outcome);
    }

    /// A player is seated or has failed.
    void onSettled() {
        admitNext();
        // Failed players count too, so play begins with whoever did get a seat.
        if (++settled == 2 * plan.duels)
            begin();
    }

    Clock::duration randomUpTo(Clock::duration most) {
        return Clock::duration(std::uniform_int_distribution<Clock::rep>(0, most.count())(random));
    }

    const Plan& plan;
    /// Keeps this run apart from real players and from other runs.
    const std::string version = std::to_string(std::random_device()());
    // Declared before the timers and players built on it, and so destroyed after them.
    rooms::asio::io_context io{1};
    Outcome outcome;
    bool isPlaying = false;

private:
    void admitNext() {
        if (const int number = static_cast<int>(players.size()); number < 2 * plan.duels)
            players.emplace_back(*this, number).arrive();
    }

    void begin() {
        // Both callbacks of the plan are called without a check, so they must be set.
        plan.onPlayBegins();
        isPlaying = true;
        const auto start = Clock::now() + 100ms;
        // Only even numbers ask. Their starts are spread over one round, so that the questions do
        // not all come at once.
        for (std::size_t host = 0; host < players.size(); host += 2)
            players[host].playFrom(start + randomUpTo(plan.round));
        after(plan.duration, [this] {
            // Stops new events but leaves the connections open, so that those under way can still
            // be counted.
            isPlaying = false;
            plan.onPlayEnds();
            after(timeForLastEvents, [this] { io.stop(); });
        });
    }

    void after(Clock::duration delay, std::function<void()> step) {
        // There is one timer for all phases: setting it cancels the step that was waiting, whose
        // handler then gets an error and does nothing.
        phase.expires_after(delay);
        phase.async_wait([step = std::move(step)](Error error) {
            if (!error)
                step();
        });
    }

    Timer phase{io};
    // A deque, because handlers hold pointers to players while new ones are still being added at
    // the end.
    std::deque<Player> players;
    std::mt19937_64 random;
    int settled = 0;
};

Player::Player(Run& run, int number)
    : run(run), number(number), stream(run.io), roundTimer(run.io), answerTimer(run.io), pingTimer(run.io) {}

void Player::arrive() {
    using rooms::asio::ip::address_v4;
    auto& socket = stream.next_layer();
    socket.open(rooms::Tcp::v4());
    // Small messages would otherwise be held back to be joined with others, which would distort
    // the delays.
    socket.set_option(rooms::Tcp::no_delay(true));
    // One source address has too few ports for a large run, or for a second one straight after it.
    socket.bind({address_v4(address_v4::loopback().to_uint() + 1 + number % 64), 0});
    // Neighbours get neighbouring ports: with two ports, players 6 and 7 use the first and the
    // second.
    const auto port = run.plan.ports[number % run.plan.ports.size()];
    socket.async_connect({address_v4::loopback(), port}, [this](Error error) {
        if (survives(error))
            greet();
    });
}

void Player::playFrom(Clock::time_point time) {
    roundTimer.expires_at(time);
    roundTimer.async_wait([this](Error) { askQuestion(); });
}

void Player::greet() {
    stream.async_handshake("localhost", "/", [this](Error error) {
        if (!survives(error))
            return;
        send({{"op", "hello"}, {"app", "load"}, {"region", "load"}, {"version", run.version}});
        send({{"op", "player"},
              {"name", "Player " + std::to_string(number)},
              {"properties", {{"avatar", std::string(80, 'a')}, {"score_duel", "12"}}}});
        // Halving the number gives both players the same room, Room3 for 6 and 7, whichever of
        // them comes first.
        send({{"op", "join_or_create"}, {"room", "Room" + std::to_string(number / 2)}, {"listed", true}});
        read();
        pingAt(Clock::now() + run.randomUpTo(pingInterval));
    });
}

void Player::read() {
    stream.async_read(incoming, [this](Error error, std::size_t size) {
        if (!survives(error))
            return;
        hear(json::parse(std::string_view(static_cast<const char*>(incoming.data().data()), size)));
        // Only after parsing, which reads from this buffer. A message that is not JSON throws out
        // of the event loop and ends the whole run.
        incoming.clear();
        read();
    });
}

void Player::hear(const json& message) {
    const json& op = message.at("op");
    if (op == "event") {
        hearEvent(message);
    } else if (op == "joined") {
        // Adds one only when the message lists both players, and nothing for a player who is still
        // alone in the room.
        run.outcome.duelsSeated += message.at("players").size() == 2;
        settle();
    } else if (op != "welcome" && op != "player_entered") {
        // Any other message fails the player as a broken connection would.
        survives(rooms::asio::error::connection_aborted);
    }
}

void Player::hearEvent(const json& message) {
    const json& data = message.at("data");
    // Flipping the lowest bit gives the partner, 6 for 7 and 7 for 6. The expected serial moves on
    // only if the sender is right, as the second test is skipped otherwise.
    if (data.at("sender") == (number ^ 1) && data.at("serial") == eventsHeard++)
        run.outcome.delays.push_back(Clock::now().time_since_epoch() -
                                     Clock::duration(data.at("sent").get<Clock::rep>()));
    else
        ++run.outcome.eventsMisdelivered;
    // Code 1 is a question. The host answers its own as well, which makes up to three events a
    // round.
    if (message.at("code") == 1)
        answerSoon();
}

void Player::askQuestion() {
    raise(1, {{"question", std::string(questionSize, 'q')}});
    answerSoon();
    // Counted from the planned time, so lateness does not add up: a round due at 12.0 but handled
    // at 12.3 is still followed by one at 22.0.
    playFrom(roundTimer.expiry() + run.plan.round);
}

void Player::answerSoon() {
    // May take up to a whole round. If the next question comes first, the timer is set again and
    // the pending answer is dropped.
    answerTimer.expires_after(run.randomUpTo(run.plan.round));
    answerTimer.async_wait([this](Error error) {
        if (!error)
            raise(2, {{"answer", 1}, {"score", 9}});
    });
}

void Player::raise(int code, json data) {
    // Returns before a serial is used up, so events held back here leave no gap for the receiver.
    if (!run.isPlaying || hasFailed)
        return;
    data["sender"] = number;
    data["serial"] = eventsSent++;
    data["sent"] = Clock::now().time_since_epoch().count();
    ++run.outcome.eventsSent;
    send({{"op", "event"}, {"code", code}, {"data", std::move(data)}});
}

void Player::send(const json& message) {
    outgoing.push_back(message.dump());
    // Beast allows one write at a time. If others were queued already, the write under way goes on
    // to this message when it is done.
    if (outgoing.size() == 1)
        write();
}

void Player::write() {
    stream.async_write(rooms::asio::buffer(outgoing.front()), [this](Error error, std::size_t) {
        outgoing.pop_front();
        if (survives(error) && !outgoing.empty())
            write();
    });
}

void Player::pingAt(Clock::time_point time) {
    pingTimer.expires_at(time);
    pingTimer.async_wait([this](Error) {
        // Beast lets a ping run beside a read and a write, so it need not pass through the queue.
        stream.async_ping({}, [this](Error error) {
            // Counted from the plan and not from now, or each hiccup of this tool would bunch the players up for good.
            if (survives(error))
                pingAt(pingTimer.expiry() + pingInterval);
        });
    });
}

void Player::settle() {
    // Once for each player, even if one that was seated fails later; otherwise the run would count
    // it twice.
    if (!std::exchange(isSettled, true))
        run.onSettled();
}

bool Player::survives(const Error& error) {
    // Counts a player's first error only. From then on the result is false even for operations
    // that succeed, which ends the player's loops.
    if (error && !std::exchange(hasFailed, true)) {
        ++run.outcome.connectionsFailed;
        settle();
    }
    return !hasFailed;
}

} // namespace

Outcome run(const Plan& plan) {
    return Run(plan).play();
}

} // namespace Load
