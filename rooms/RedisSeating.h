#pragma once

#include "rooms/RedisConnection.h"
#include "rooms/Seating.h"

#include <unordered_map>

namespace rooms {

/// Rooms shared with other processes. The rules are in `seating.lua`; all that a guest hears, the answer to its own
/// request included, comes back through this process's one channel and therefore in the order it happened.
///
/// Any trouble with Redis has one remedy: give up every seat and begin again under a new name. The other processes
/// then clear up as they would after a crash.
class RedisSeating final : public Seating {
public:
    /// `onSettled` is called once, when the first attempt to reach Redis has succeeded or failed.
    RedisSeating(asio::io_context& io, RedisAddress redis, Done onSettled);
    ~RedisSeating() override;

    void seat(Guest& guest, const SeatRequest& request, Answer answer) override;
    void close(Guest& guest, Done done) override;
    void relay(Guest& guest, std::string message, Done done) override;
    void leave(Guest& guest, Done done) override;

private:
    enum class State { Down, Connecting, Up };

    struct Holder {
        Guest* guest;
        /// Empty once the request is answered.
        Answer answer;
    };

    void beat();
    void connect();
    void disconnect();
    void sweep();
    void fail(const std::string& why);
    void settle();
    void run(std::vector<std::string_view> arguments, RedisConnection::OnReply onReply = {});
    void runFor(const Guest& guest, std::string_view operation, std::string_view argument, Done done);
    void hear(std::string_view notice);

    asio::io_context& io;
    RedisAddress redis;
    Done onSettled;
    Timer heartbeat;
    std::shared_ptr<RedisConnection> commands;
    std::shared_ptr<RedisConnection> inbox;
    State state = State::Down;
    std::string process;
    std::string scriptDigest;
    std::string lastFailure;
    int unansweredBeats = 0;

    /// A ticket names one request and the seat it leads to, so news of an earlier room finds nobody.
    std::uint64_t lastTicket = 0;
    std::unordered_map<std::string, Holder> holders;
    std::unordered_map<const Guest*, std::string> tickets;
    /// In the order of the commands they wait for.
    std::deque<Done> unfinished;
};

} // namespace rooms
