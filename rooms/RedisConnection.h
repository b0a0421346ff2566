#pragma once

#include "rooms/Address.h"
#include "rooms/Asio.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct redisReader;
struct redisReply;

namespace rooms {

/// One pipelined connection to Redis: hiredis speaks the protocol, Asio moves the bytes. It never calls back from
/// inside a call, and not at all once it has failed or been closed.
class RedisConnection : public std::enable_shared_from_this<RedisConnection> {
public:
    using OnReply = std::function<void(const redisReply&)>;
    using OnFailure = std::function<void(const std::string& why)>;

    /// An error reply is a failure too. `onMessage` gets what no command was waiting for.
    RedisConnection(asio::io_context& io, OnFailure onFailure, OnReply onMessage = {});

    /// Signs in and selects the database. Commands may follow at once.
    void open(const RedisAddress& redis);
    /// Each word travels with its length, so it may hold anything.
    void command(const std::vector<std::string_view>& words, OnReply onReply = {});
    void close();

private:
    void connect(const Tcp::resolver::results_type& endpoints);
    void write();
    void read();
    void dispatchReplies();
    /// Whether to go on after an operation that ended in `error`.
    bool survives(const Error& error);
    void fail(const std::string& why);

    Tcp::resolver resolver;
    Socket socket;
    OnFailure onFailure;
    OnReply onMessage;
    std::unique_ptr<redisReader, void (*)(redisReader*)> reader;
    std::deque<OnReply> awaited;
    std::string unsent;
    std::string sending;
    std::array<char, 16 * 1024> received;
    bool isConnected = false;
    bool isClosed = false;
};

} // namespace rooms
