/*
 * Tests the room service over real sockets, with the servers running on threads of the test
 * process. Each test runs twice: against one server that keeps rooms in memory, and against three
 * that share a Redis process. The fixture starts the servers when the first port is asked for, so
 * a test sets its limits before it makes a player. Players are then dealt out to the servers in
 * turn, which puts the two sides of a pair on different servers in the Redis mode. The tests talk
 * through blocking peers and compare the JSON they get back.
 */
#include "rooms/Server.h"
#include "tests/rooms/Daemon.h"
#include "tests/rooms/Players.h"

#include <list>
#include <thread>

using namespace std::chrono_literals;
using testing::IsEmpty;

namespace {

// Neither copied nor moved, since the thread holds a pointer to this object.
class RunningServer {
public:
    explicit RunningServer(rooms::Server::Settings settings) : server(std::move(settings)) {}
    // Has to come before the members are destroyed: the jthread joins in its destructor and would
    // wait forever for a run() that nobody stopped.
    ~RunningServer() { server.stop(); }
    std::uint16_t port() const { return server.port(); }

private:
    rooms::Server server;
    // Declared after the server, so that it starts when the server is complete and is joined
    // before the server goes.
    std::jthread thread{[this] { server.run(); }};
};

/// One server with its rooms in memory, or three that share Redis and take the players in turn.
class Behaviour : public testing::TestWithParam<std::string> {
protected:
    // Moves the first server to the back and returns the new first one. Servers 1, 2, 3 are thus
    // used in the order 2, 3, 1, and a single server is used again and again. Splicing relinks
    // list nodes, so no server moves in memory.
    std::uint16_t nextPort() {
        if (servers.empty())
            start();
        servers.splice(servers.end(), servers, servers.begin());
        return servers.front().port();
    }
    Peer player() { return welcomed(nextPort()); }
    // Braces evaluate from left to right, so the host takes the earlier server in the turn and the
    // guest the next one.
    Pair pair(const std::string& room = "room") { return {player(), player(), room}; }

    std::vector<Peer> crowd(int size) {
        std::vector<Peer> peers;
        while (size-- > 0)
            peers.push_back(player());
        return peers;
    }

    /// May be changed before the first player connects. As they stand, none depends on the machine's speed.
    rooms::Limits limits{.creditsPerSecond = 1, .hello = patience, .silence = patience, .farewell = patience};

private:
    // Copies the limits into the settings, so a later change to them has no effect. Port 0 lets
    // the system choose, and three servers can start from the same settings without a clash.
    void start() {
        rooms::Server::Settings settings{.listen = {"127.0.0.1", 0}, .limits = limits};
        if (GetParam() == "Redis") {
            settings.redis = {.address = {"127.0.0.1", freePort()}};
            redis.emplace(Daemon::redis(settings.redis->address.port));
        }
        for (int i = 0; i < (redis ? 3 : 1); ++i)
            servers.emplace_back(settings);
    }

    // Declared before the servers, so it is destroyed after them and they still have their Redis
    // while they stop.
    std::optional<Daemon> redis;
    std::list<RunningServer> servers;
};

INSTANTIATE_TEST_SUITE_P(Rooms, Behaviour, testing::Values("Memory", "Redis"),
                         [](const auto& mode) { return mode.param; });

TEST_P(Behaviour, TwoSearchersMeetTalkAndPart) {
    Peer ada = player();
    Peer bo = player();
    ada.send(R"({"op":"player","name":"Ада \"A\"\n","properties":{"avatar":"a/1"}})"_json);
    bo.send(R"({"op":"player","name":"Bo","properties":{}})"_json);

    EXPECT_EQ(ada.joinRandom(), R"({"op":"failed","request":"join_random","reason":"no_room"})"_json);
    EXPECT_EQ(ada.create("Room7"), R"({"op":"joined","room":"Room7","created":true,"actor":1,"master":1,
        "players":[{"actor":1,"name":"Ада \"A\"\n","properties":{"avatar":"a/1"}}]})"_json);
    EXPECT_EQ(bo.joinRandom(), R"({"op":"joined","room":"Room7","created":false,"actor":2,"master":1,
        "players":[{"actor":1,"name":"Ада \"A\"\n","properties":{"avatar":"a/1"}},
                   {"actor":2,"name":"Bo","properties":{}}]})"_json);
    EXPECT_EQ(ada.receive(), R"({"op":"player_entered","player":{"actor":2,"name":"Bo","properties":{}}})"_json);

    // The sender claims to be actor 1, but the event must arrive with its real number, 2.
    bo.send(R"({"op":"event","code":255,"from":1,"data":{"answer":3,"text":"سؤال\n"}})"_json);
    EXPECT_EQ(ada.receive(), R"({"op":"event","code":255,"from":2,"data":{"answer":3,"text":"سؤال\n"}})"_json);

    EXPECT_EQ(ada.leave(), R"({"op":"left"})"_json);
    EXPECT_EQ(bo.receive(), R"({"op":"player_left","actor":1,"master":2})"_json);

    // Ada held number 1 before she left. While the room lives on, her number is not given out
    // again and Bo stays master, so she returns as actor 3 under master 2.
    auto again = ada.joinOrCreate("Room7");
    EXPECT_EQ(again["actor"], 3);
    EXPECT_EQ(again["master"], 2);
    EXPECT_EQ(again["players"][0]["name"], "Bo");
}

// The partings wait until the other player has been told, so the search that follows finds the
// room already changed.
TEST_P(Behaviour, ASearcherMeetsOnlyAPlayerWhoWaitsForAFirstOpponent) {
    // Whoever stays behind after a duel is about to leave as well, and would hand the searcher a win at 0 : 0.
    const std::vector<std::pair<std::string, std::function<void(Pair&)>>> partings{
        {"the guest leaves", [](Pair& duel) { duel.guest.leave(), duel.host.receive(); }},
        {"the host leaves", [](Pair& duel) { duel.host.leave(), duel.guest.receive(); }},
        {"the guest vanishes", [](Pair& duel) { duel.guest.hangUp(), duel.host.receive(); }},
    };
    // A new name for each duel, because creating a room fails while one of that name exists, and
    // the previous one may not have been cleared yet.
    int rooms = 0;
    for (const auto& [parting, part] : partings) {
        Pair duel = pair("Room" + std::to_string(++rooms));
        part(duel);
        EXPECT_EQ(player().joinRandom()["reason"], "no_room") << parting;
    }

    // With Redis, the leave and the search reach different processes and race each other there.
    for (int round = 0; round < 20; ++round) {
        Pair duel = pair("Room" + std::to_string(++rooms));
        Peer searcher = player();
        duel.guest.send({{"op", "leave"}});
        // Either order gives the same answer: before the leave the room is full, and after it the
        // host has already had an opponent.
        ASSERT_EQ(searcher.joinRandom()["reason"], "no_room") << "round " << round;
        EXPECT_EQ(duel.host.receive()["op"], "player_left");
    }

    // The counterpart of the cases above: this host has had no guest yet and must be found.
    Peer waiting = player();
    waiting.create("waiting");
    EXPECT_EQ(player().joinRandom()["room"], "waiting");
}

TEST_P(Behaviour, FullClosedAndUnlistedRoomsKeepOthersOut) {
    Pair full = pair("full");
    Peer hidden = player();
    hidden.create("unlisted", false);
    Pair closed = pair("closed");
    closed.host.send({{"op", "close"}});
    // Waits until the service has dealt with the close. The guest leaves after that, which frees a
    // seat and makes "closed" the reason for refusal instead of "full".
    closed.host.drain();
    closed.guest.leave();

    Peer late = player();
    EXPECT_EQ(late.joinRandom()["reason"], "no_room");
    EXPECT_EQ(late.joinOrCreate("full"), R"({"op":"failed","request":"join_or_create","reason":"full"})"_json);
    EXPECT_EQ(late.joinOrCreate("closed")["reason"], "closed");
    EXPECT_EQ(late.create("unlisted"), R"({"op":"failed","request":"create","reason":"exists"})"_json);
    // Being unlisted hides a room from random searches, while its name still opens it.
    EXPECT_EQ(late.joinOrCreate("unlisted")["created"], false);

    // A request returns the next message, whatever it is. This one has to be read first, or
    // leave() would take it for its answer and the name might not be free yet on the last line.
    EXPECT_EQ(closed.host.receive()["op"], "player_left");
    closed.host.leave();
    EXPECT_EQ(player().create("closed")["created"], true) << "an empty room gives up its name";
}

// The names are out of alphabetical order on purpose: sorting by name would give a, b, c, while
// the order of creation gives b, c, a.
TEST_P(Behaviour, TheLongestWaitingRoomIsFilledFirst) {
    auto hosts = crowd(3);
    hosts[0].create("b");
    hosts[1].create("c");
    hosts[2].create("a");
    auto guests = crowd(3);
    EXPECT_EQ(guests[0].joinRandom()["room"], "b");
    EXPECT_EQ(guests[1].joinRandom()["room"], "c");
    EXPECT_EQ(guests[2].joinRandom()["room"], "a");
}

TEST_P(Behaviour, OtherAppsRegionsAndVersionsNeverMeetWhateverTheirNames) {
    // Several of these become equal once their parts are joined. With a dot between them, "a.b",
    // "c", "d" and "a", "b.c", "d" both read a.b.c.d, and with nothing between them "ab", "c", "d"
    // and "a", "bc", "d" both read abcd.
    const std::vector<std::array<std::string, 3>> lobbies{
        {"a", "b", "c"},   {"x", "b", "c"},   {"a", "x", "c"},  {"a", "b", "x"},  {"a.b", "c", "d"}, {"a", "b.c", "d"},
        {"a:b", "c", "d"}, {"a", "b:c", "d"}, {"ab", "c", "d"}, {"a", "bc", "d"}, {"*", "*", "*"}};
    const std::string room = "'); redis.call('FLUSHALL') -- %s \\ \"";
    // Keeps the earlier players connected, so their rooms are still waiting when the next lobby
    // searches and must find nothing.
    std::vector<Peer> peers;
    for (const auto& [app, region, version] : lobbies) {
        Peer& peer = peers.emplace_back(welcomed(nextPort(), app, region, version));
        EXPECT_EQ(peer.joinRandom()["reason"], "no_room");
        EXPECT_EQ(peer.create(room)["room"], room);
    }
    EXPECT_EQ(welcomed(nextPort(), "a", "b", "c").joinRandom()["room"], room);
}

TEST_P(Behaviour, EventsReachOnlyTheOtherPlayerInOrderAndBeforeTheLeaving) {
    Pair talking = pair("one");
    Pair others = pair("two");
    for (int i = 0; i < 200; ++i)
        talking.host.raise(i);
    // The next message being "left" also shows that none of the 200 events came back to their
    // sender.
    EXPECT_EQ(talking.host.leave()["op"], "left");

    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(talking.guest.receive()["data"], i);
    EXPECT_EQ(talking.guest.receive()["op"], "player_left");
    // An event with no other player in the room is dropped without an error, so the drain finds
    // nothing.
    talking.guest.raise("to nobody");
    EXPECT_THAT(talking.guest.drain(), IsEmpty());
    EXPECT_THAT(talking.host.drain(), IsEmpty());
    EXPECT_TRUE(others.canTalk());
}

TEST_P(Behaviour, RacingRequestsNeverOverfillARoomOrSeatAPlayerTwice) {
    auto peers = crowd(30);
    const std::vector<json> requests{
        {{"op", "create"}, {"room", "a"}},         {{"op", "join_or_create"}, {"room", "b"}}, {{"op", "join_random"}},
        {{"op", "join_or_create"}, {"room", "a"}}, {{"op", "create"}, {"room", "c"}},
    };
    for (std::size_t round = 0; round < 10; ++round) {
        // Each peer sends all five requests without waiting for answers, starting at a different
        // one. In round 0, peer 0 begins with creating "a" and peer 1 with joining or creating
        // "b"; in round 1 everybody begins one request later.
        for (std::size_t step = 0; step < requests.size(); ++step)
            for (std::size_t i = 0; i < peers.size(); ++i)
                peers[i].send(requests[(i + step + round) % requests.size()]);

        // A multiset, so that a number given to two players shows as {1, 1} instead of collapsing
        // into one.
        std::map<std::string, std::multiset<int>> actors;
        for (Peer& peer : peers) {
            int seats = 0;
            for (json& message : peer.drain()) {
                if (message["op"] == "joined") {
                    actors[message["room"]].insert(message["actor"].get<int>());
                    ++seats;
                }
            }
            // Nobody leaves before the answers are counted, so a second seat would mean that a
            // seated player was let in again.
            ASSERT_LE(seats, 1);
        }
        // Room "c" is compared with itself here, as its size depends on the race: one request
        // creates it, and a second player gets in just by a random search. The next line checks
        // it, and also fails if "c" is missing.
        ASSERT_EQ(actors, (decltype(actors){{"a", {1, 2}}, {"b", {1, 2}}, {"c", actors["c"]}}));
        ASSERT_THAT(actors["c"], testing::AnyOf(testing::ElementsAre(1), testing::ElementsAre(1, 2)));

        // Empties the rooms for the next round, which needs the same names. The drain waits until
        // the leave has been handled and discards whatever it brought.
        for (Peer& peer : peers) {
            peer.send({{"op", "leave"}});
            peer.drain();
        }
    }
}

TEST_P(Behaviour, APlayerWhoHangsUpOrFallsSilentHasLeft) {
    // Has to precede the first pair, which starts the servers with these limits.
    limits.silence = 3s;
    Pair abrupt = pair("abrupt");
    abrupt.guest.hangUp();
    EXPECT_EQ(abrupt.host.receive()["op"], "player_left");

    // The host has been quiet for longer, but answers pings while it waits.
    Pair silent = pair("silent");
    // The guest's socket is still open, but nobody calls receive() on it, so its pings go
    // unanswered and it is the one to be dropped.
    EXPECT_EQ(silent.host.receive(), R"({"op":"player_left","actor":2,"master":1})"_json);
}

TEST_P(Behaviour, NonsenseIsAnsweredAndTheConnectionLives) {
    // Upgraded by hand instead of through welcomed(), because the first cases need a connection
    // that has not said hello.
    Peer peer(nextPort());
    peer.upgrade();
    const auto repeated = [](const std::string& text, int times) {
        std::string result;
        while (times-- > 0)
            result += text;
        return result;
    };
    const std::string hello = R"({"op":"hello","app":"quiz","region":"eu","version":"1"})";
    // The order matters, since all cases share one connection: those before the valid hello test
    // the greeting, those after it need a welcomed peer outside any room. A null reason stands for
    // the expected welcome. The nested arrays come to 16,031 bytes, below the 16,384 that a
    // message may have, so it is their depth that is refused.
    const std::vector<std::pair<std::string, json>> cases{
        {R"({"op":"join_random"})", "hello_first"},
        {R"({"op":"hello","app":"quiz","region":"","version":"1"})", "bad_hello"},
        {R"({"op":"hello","app":"quiz","region":"eu","version":1})", "bad_hello"},
        {hello, nullptr},
        {hello, "hello_twice"},
        {"", "not_an_object"},
        {"[1]", "not_an_object"},
        {R"({"op":"event","code":1e999})", "not_an_object"},
        {R"({"op":7})", "unknown_op"},
        {R"({"op":"event","code":1,"data":)" + repeated("[", 8000) + repeated("]", 8000) + "}", "too_deep"},
        {R"({"op":"event","code":1,"data":[)" + repeated("1e14,", 3000) + "1]}", "bad_event"},
        {R"({"op":"event","code":256,"data":{}})", "bad_event"},
        {R"({"op":"event","code":-1,"data":{}})", "bad_event"},
        {R"({"op":"event","code":1,"data":{}})", "not_in_room"},
        {R"({"op":"close"})", "not_in_room"},
        {R"({"op":"create"})", "bad_room"},
        {R"({"op":"create","room":"a\nb"})", "bad_room"},
        {R"({"op":"create","room":"a","listed":"yes"})", "bad_room"},
        {R"({"op":"create","room":")" + repeated("r", 65) + "\"}", "bad_room"},
        {R"({"op":"player","name":")" + repeated("n", 257) + "\"}", "bad_name"},
        {R"({"op":"player","name":"","properties":[]})", "bad_properties"},
        {R"({"op":"player","name":"","properties":{"a":")" + repeated("p", 4096) + "\"}}", "bad_properties"},
    };
    // A missing "reason" reads as null, so the one comparison covers the welcome as well as the
    // errors.
    for (const auto& [message, reason] : cases) {
        peer.sendFrame(Peer::Text, message);
        auto answer = peer.receive();
        EXPECT_EQ(answer["op"], reason.is_null() ? "welcome" : "error") << message.substr(0, 80);
        EXPECT_EQ(answer["reason"], reason) << message.substr(0, 80);
    }
    EXPECT_EQ(peer.create("fine")["op"], "joined");
}

TEST_P(Behaviour, AMisbehavingConnectionIsClosedAndNobodyElseIs) {
    Pair bystanders = pair("bystanders");
    const auto flood = [](Peer::Opcode opcode, const std::string& payload, int times) {
        return [=](Peer& peer) {
            for (int i = 0; i < times; ++i)
                peer.sendFrame(opcode, payload);
        };
    };
    // Builds an event of exactly `size` bytes. The start takes 31 and the end 2, so a size of 40
    // leaves 7 letters. A size under 33 would wrap around, as the subtraction is unsigned.
    const auto eventOf = [](std::size_t size) {
        const std::string start = R"({"op":"event","code":1,"data":")";
        return start + std::string(size - start.size() - 2, 'x') + "\"}";
    };
    // Pairs each offence with the close code it must bring. A hundred events of full size are
    // refused like a thousand small ones, although another test sends 200 small ones unhindered,
    // so size counts as well as number.
    const std::vector<std::pair<std::function<void(Peer&)>, int>> offences{
        {flood(Peer::Text, eventOf(16 * 1024 + 1), 1), 1009},
        {flood(Peer::Binary, "{}", 1), 1003},
        {flood(Peer::Text, "\xff\xfe", 1), 1007},
        {flood(Peer::Text, eventOf(40), 1000), 1008},
        {flood(Peer::Text, eventOf(16 * 1024), 100), 1008},
        {flood(Peer::Pong, "", 1000), 1008},
    };
    for (const auto& [offend, code] : offences) {
        Pair victim = pair();
        offend(victim.guest);
        EXPECT_EQ(victim.guest.closeCode(), code);
        json message;
        // Skips the events that got through before the guest was cut off. It also ends on
        // "closed", so a host that was wrongly dropped fails the check below instead of hanging
        // the test.
        while ((message = victim.host.receive())["op"] == "event") {
        }
        EXPECT_EQ(message["op"], "player_left");
        // Frees the name "room", which the next victims use again.
        EXPECT_EQ(victim.host.leave()["op"], "left");
    }

    // Exactly the permitted size, one byte less than the first offence.
    bystanders.host.sendFrame(Peer::Text, eventOf(16 * 1024));
    EXPECT_EQ(bystanders.guest.receive()["op"], "event");
    EXPECT_TRUE(bystanders.canTalk());
}

TEST_P(Behaviour, ASlowReaderIsDroppedInsteadOfQueuedFor) {
    limits.queue = 64 * 1024;
    Pair players = pair();
    // The guest reads nothing during this. Thirty events come to over 480,000 bytes, far more than
    // the queue of 65,536.
    for (int i = 0; i < 30; ++i)
        players.host.raise(std::string(16'000, 'x'));
    EXPECT_EQ(players.host.receive()["op"], "player_left");
}

TEST_P(Behaviour, ThereIsLittleTimeToSayHello) {
    limits.hello = 3s;
    Peer punctual = player();
    // Sends nothing at all, not even the HTTP request. Without a WebSocket there can be no close
    // frame, so its end reads as 1006, while the upgraded peer is told 1008.
    Peer mute(nextPort());
    Peer upgraded(nextPort());
    upgraded.upgrade();
    EXPECT_EQ(upgraded.closeCode(), 1008);
    EXPECT_EQ(mute.closeCode(), 1006);
    EXPECT_EQ(punctual.create("room")["op"], "joined");
}

TEST_P(Behaviour, AFullServerTurnsNewcomersAway) {
    limits.connections = 2;
    // One port for everybody, since the limit holds for each server and taking turns would spread
    // the players over three.
    const auto port = nextPort();
    Pair players(welcomed(port), welcomed(port));
    EXPECT_EQ(Peer(port).closeCode(), 1006);
    EXPECT_TRUE(players.canTalk());
}

} // namespace
