/*
 * Sends commands to Redis over one socket and matches replies to them by order alone. `command`
 * encodes into `unsent`, `write` moves that to `sending`, and `read` feeds what arrives to
 * hiredis, from which `dispatchReplies` serves the handlers in `awaited`. A failure closes the
 * connection and is reported once. The object must be owned by a shared pointer, since its
 * operations share ownership.
 */
#include "rooms/RedisConnection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>
#include <hiredis.h>

namespace rooms {

RedisConnection::RedisConnection(asio::io_context& io, OnFailure onFailure, OnReply onMessage)
    : resolver(io), socket(io), onFailure(std::move(onFailure)), onMessage(std::move(onMessage)),
      reader(redisReaderCreate(), redisReaderFree) {}

void RedisConnection::open(const RedisAddress& redis) {
    // These are queued before the socket connects, so they precede the caller's commands on the
    // wire. AUTH has to come before SELECT, which a server that requires a password would
    // otherwise refuse.
    if (!redis.user.empty())
        command({"AUTH", redis.user, redis.password});
    else if (!redis.password.empty())
        command({"AUTH", redis.password});
    if (redis.database != 0)
        command({"SELECT", std::to_string(redis.database)});

    resolver.async_resolve(redis.address.host, std::to_string(redis.address.port),
                           [self = shared_from_this()](Error error, const Tcp::resolver::results_type& endpoints) {
                               if (self->survives(error))
                                   self->connect(endpoints);
                           });
}

void RedisConnection::command(const std::vector<std::string_view>& words, OnReply onReply) {
    std::vector<const char*> starts;
    std::vector<std::size_t> lengths;
    for (const auto word : words) {
        // An empty view may have a null pointer, so hiredis is given a valid one with length 0.
        starts.push_back(word.empty() ? "" : word.data());
        lengths.push_back(word.size());
    }
    char* encoded = nullptr;
    const auto length = redisFormatCommandArgv(&encoded, static_cast<int>(words.size()), starts.data(), lengths.data());
    if (length < 0)
        throw std::bad_alloc();
    unsent.append(encoded, static_cast<std::size_t>(length));
    redisFreeCommand(encoded);
    // A command without a handler is queued too; otherwise later replies would go to the wrong
    // handlers.
    awaited.push_back(std::move(onReply));
    write();
}

void RedisConnection::close() {
    // Set first, so that the handlers of cancelled operations end quietly in `survives`.
    isClosed = true;
    resolver.cancel();
    Error ignored;
    socket.close(ignored);
}

void RedisConnection::connect(const Tcp::resolver::results_type& endpoints) {
    asio::async_connect(socket, endpoints, [this, self = shared_from_this()](Error error, const Tcp::endpoint&) {
        if (!survives(error))
            return;
        socket.set_option(Tcp::no_delay(true), error);
        isConnected = true;
        write();
        read();
    });
}

void RedisConnection::write() {
    // `sending` must not change while a write reads from it, so new commands gather in `unsent`.
    // Three commands issued during one write leave together in the next.
    if (!isConnected || !sending.empty() || unsent.empty())
        return;
    sending.swap(unsent);
    asio::async_write(socket, asio::buffer(sending), [this, self = shared_from_this()](Error error, std::size_t) {
        sending.clear();
        if (survives(error))
            write();
    });
}

void RedisConnection::read() {
    socket.async_read_some(asio::buffer(received), [this, self = shared_from_this()](Error error, std::size_t size) {
        if (!survives(error))
            return;
        redisReaderFeed(reader.get(), received.data(), size);
        dispatchReplies();
        if (!isClosed)
            read();
    });
}

void RedisConnection::dispatchReplies() {
    // One read may bring several replies or only part of one, which the reader keeps until more
    // arrives. The flag is tested each time because a handler may close the connection.
    while (!isClosed) {
        void* parsed = nullptr;
        if (redisReaderGetReply(reader.get(), &parsed) != REDIS_OK)
            return fail(reader->errstr);
        if (!parsed)
            return;
        const std::unique_ptr<redisReply, void (*)(void*)> reply(static_cast<redisReply*>(parsed), freeReplyObject);
        if (reply->type == REDIS_REPLY_ERROR)
            return fail(reply->str);

        // The handler is taken off the queue before it runs, because it may issue commands that
        // add to `awaited`.
        OnReply handler = onMessage;
        if (!awaited.empty()) {
            handler = std::move(awaited.front());
            awaited.pop_front();
        }
        if (handler)
            handler(*reply);
    }
}

bool RedisConnection::survives(const Error& error) {
    if (error && !isClosed)
        fail(error.message());
    return !isClosed;
}

void RedisConnection::fail(const std::string& why) {
    // Closing comes first, so that operations still pending cannot report a second failure.
    close();
    onFailure(why);
}

} // namespace rooms
