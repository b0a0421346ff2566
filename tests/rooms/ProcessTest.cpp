/*
 * Tests the service as a real program: its signals, exit codes, options and help, and how two
 * processes behave when one of them or their Redis dies or hangs. The first tests start single
 * processes. The cluster fixture starts Redis and two service processes and seats one duel across
 * them, then each test kills, stops or resumes one part. Most of them end by seating new players,
 * to show that the rest has recovered.
 */
#include "rooms/Address.h"
#include "tests/rooms/Daemon.h"
#include "tests/rooms/Players.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

TEST(RoomsProcess, SaysGoodbyeOnSigtermWithoutMakingAnybodyAWinner) {
    const auto port = freePort();
    Daemon service = Daemon::rooms(port);
    Pair players(welcomed(port), welcomed(port));

    service.signal(SIGTERM);
    // The close must be the very next message: a "player_left" before it would have told the host
    // that the guest was gone.
    EXPECT_EQ(players.host.receive(), R"({"op":"closed","code":1001})"_json);
    EXPECT_EQ(players.guest.receive(), R"({"op":"closed","code":1001})"_json);
    EXPECT_EQ(service.exitStatus(), 0);
}

TEST(RoomsProcess, ExitsWhenIdleButNotUnderAPlayer) {
    const auto port = freePort();
    Daemon service = Daemon::rooms(port, {"--exit-when-idle", "3"});
    Peer peer = welcomed(port);
    // Longer than the idle limit of 3 seconds, so the process would be gone if a connected player
    // did not count.
    std::this_thread::sleep_for(3300ms);
    EXPECT_EQ(peer.create("room")["op"], "joined");
    peer.hangUp();
    // Blocks until the process ends by itself, which it may do now that the player is gone.
    EXPECT_EQ(service.exitStatus(), 0);
}

TEST(RoomsProcess, RefusesATakenPortAndBadOptions) {
    const auto port = freePort();
    const Daemon first = Daemon::rooms(port);
    // Status 1 stands for a port that cannot be had, status 2 for options that cannot be read: a
    // port above 65535, or --redis without its value.
    EXPECT_EQ(Daemon({Daemon::roomsProgram(), "--listen", loopbackAddress(port)}).exitStatus(), 1);
    EXPECT_EQ(Daemon({Daemon::roomsProgram(), "--listen", "127.0.0.1:65536"}).exitStatus(), 2);
    EXPECT_EQ(Daemon({Daemon::roomsProgram(), "--redis"}).exitStatus(), 2);
}

TEST(RoomsProcess, ItsHelpFitsEightyColumnsAndListsTheOptionsOfTheManualPage) {
    std::string help;
    std::FILE* output = popen((Daemon::roomsProgram() + " --help").c_str(), "r");
    ASSERT_NE(output, nullptr);
    char buffer[4096];
    // The output may arrive in pieces, so it is read until nothing more comes.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;)
        help.append(buffer, read);
    EXPECT_EQ(pclose(output), 0);

    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(line.size(), 80U) << line;

    std::ostringstream manual;
    manual << std::ifstream(CORVANTISKE_ROOMS_MANUAL).rdbuf();
    const auto options = [](const std::string& text, const std::regex& pattern) {
        std::set<std::string> found;
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
            found.insert((*match)[1]);
        return found;
    };
    // The manual page's list: each option begins a line of its own, in bold.
    const auto listed = options(manual.str(), std::regex(R"(\n\*(--[a-z-]+)\*)"));
    // Without this, two patterns that match nothing would give equal empty sets and the comparison
    // below would pass.
    EXPECT_THAT(listed, testing::Contains("--help"));
    EXPECT_EQ(options(help, std::regex(R"(\n  (--[a-z-]+))")), listed);
}

TEST(RedisAddress, ReadsEveryFormOfTheUrl) {
    // The expected text is address, user, password and database, separated by spaces. An empty
    // user and password leave three spaces in a row, as in "cache:6379   0". In the third case the
    // first colon ends the user, the password keeps its second colon, and %40 is decoded to @.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"redis://cache", "cache:6379   0"},
        {"redis://[::1]/", "[::1]:6379   0"},
        {"redis://ann:p%40ss:w@[::1]:7000/3", "[::1]:7000 ann p@ss:w 3"},
        {"rediss://cache", "refused"},
        {"redis://", "refused"},
        {"redis://cache:port", "refused"},
        {"redis://cache/-1", "refused"},
    };
    for (const auto& [url, expected] : cases) {
        const auto read = rooms::RedisAddress::parse(url);
        EXPECT_EQ(read ? read->address.text() + " " + read->user + " " + read->password + " " +
                             std::to_string(read->database)
                       : "refused",
                  expected);
    }
}

/// Two processes and their Redis, with a duel running across them.
class RoomsCluster : public testing::Test {
protected:
    Daemon startRooms(std::uint16_t port) const {
        return Daemon::rooms(port, {"--redis", "redis://:secret@" + loopbackAddress(redisPort) + "/2"});
    }

    /// Asks again and again over one connection, until the process has Redis back.
    static void awaitService(Peer& peer) {
        // At most 200 tries with pauses of 50 ms, about ten seconds. After that the caller goes on
        // and its own checks fail. Any answer but "unavailable" ends the wait.
        for (int tries = 0; tries < 200 && peer.joinRandom()["reason"] == "unavailable"; ++tries)
            std::this_thread::sleep_for(50ms);
    }

    void expectANewDuelToWork(Peer first, Peer second) {
        awaitService(first);
        awaitService(second);
        EXPECT_TRUE(Pair(std::move(first), std::move(second)).canTalk());
    }

    // The order of these members is the order of starting: a port before the process that uses it,
    // Redis before the services, and the duel last. Destruction runs the other way.
    const std::uint16_t redisPort = freePort();
    std::optional<Daemon> redis = Daemon::redis(redisPort, "secret");
    const std::uint16_t hostPort = freePort();
    Daemon hostProcess = startRooms(hostPort);
    const std::uint16_t guestPort = freePort();
    Daemon guestProcess = startRooms(guestPort);
    Pair duel{welcomed(hostPort), welcomed(guestPort)};
};

TEST_F(RoomsCluster, ThePlayersAndRoomsOfAKilledProcessAreGone) {
    Peer waiting = welcomed(guestPort);
    waiting.create("waiting");
    guestProcess.signal(SIGKILL);
    // Waits until the process is really gone and keeps the fixture from signalling it again.
    guestProcess.exitStatus();

    EXPECT_EQ(duel.host.receive(), R"({"op":"player_left","actor":2,"master":1})"_json);
    EXPECT_EQ(welcomed(hostPort).joinRandom()["reason"], "no_room") << "the host is on the way out";
    duel.host.leave();
    EXPECT_EQ(duel.host.joinRandom()["reason"], "no_room");
    // The name was taken by a player of the killed process, so creating it anew shows that this
    // room went too.
    EXPECT_EQ(duel.host.create("waiting")["created"], true);
}

TEST_F(RoomsCluster, AProcessThatHangsLosesItsLeaseAndThenBeginsAgain) {
    // A stopped process keeps its sockets open, so nothing but its silence tells the others that
    // it is gone.
    guestProcess.signal(SIGSTOP);
    EXPECT_EQ(duel.host.receive()["op"], "player_left");

    // Lies unread in the stopped process until it resumes. The host's next message must then be
    // "left", which shows that the event was not passed on.
    duel.guest.raise("from a seat that was given up");
    guestProcess.signal(SIGCONT);
    EXPECT_EQ(duel.guest.closeCode(), 1013);
    EXPECT_EQ(duel.host.leave()["op"], "left");
    expectANewDuelToWork(std::move(duel.host), welcomed(guestPort));
}

TEST_F(RoomsCluster, RequestsFailWhileRedisIsDownAndWorkWhenItIsBack) {
    Peer searcher = welcomed(hostPort);
    redis.reset();
    // Seated players lose their connection with Redis, while the searcher, who is in no room,
    // keeps hers and gets a refusal.
    EXPECT_EQ(duel.host.receive(), R"({"op":"closed","code":1013})"_json);
    EXPECT_EQ(duel.guest.receive(), R"({"op":"closed","code":1013})"_json);
    EXPECT_EQ(searcher.create("room"), R"({"op":"failed","request":"create","reason":"unavailable"})"_json);

    const auto latePort = freePort();
    // Returns once the port accepts connections, so the process must start listening even without
    // Redis.
    const Daemon startedWithoutRedis = startRooms(latePort);
    Peer late = welcomed(latePort);
    EXPECT_EQ(late.joinRandom()["reason"], "unavailable");

    // The same port and password as before, since the running processes were given them at their
    // start.
    redis.emplace(Daemon::redis(redisPort, "secret"));
    expectANewDuelToWork(std::move(searcher), std::move(late));
}

TEST_F(RoomsCluster, ARedisThatHangsLeavesNoRequestUnansweredAndNoSeatBehind) {
    Peer searcher = welcomed(hostPort);
    // Redis keeps its connections but answers nothing, so the refusal has to come from the service
    // giving up its wait.
    redis->signal(SIGSTOP);
    EXPECT_EQ(searcher.create("stale")["reason"], "unavailable");
    EXPECT_EQ(duel.host.closeCode(), 1013);
    duel.guest.closeCode();

    redis->signal(SIGCONT);
    // The new pair uses the name "room", like the old duel, so a seat left behind would make its
    // creation fail. A leftover "stale" would be found by the searches that precede it.
    expectANewDuelToWork(std::move(searcher), welcomed(guestPort));
}

} // namespace
