/*
 * Runs real games as child processes against a rooms service on loopback and checks how their
 * duels go, between two games or against a scripted peer. Commands go down a socket pair one line
 * at a time, each answered by a line of JSON, and a game's time is moved on by `wait` commands.
 * GameProcess keeps the latest screen dump, which its waits refresh and its queries read, so a
 * query made right after a tap still sees the screen from before it.
 */
#include "tests/rooms/Daemon.h"
#include "tests/rooms/Players.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

/// A whole game in a process of its own, whose time moves only when it is told to.
class GameProcess {
public:
    // The folder's name holds the process id and the profile, so that test runs side by side, and
    // two games in one test, share neither saves nor accounts nor log.
    GameProcess(const std::string& profile, std::uint16_t port)
        : folder(testing::TempDir() + "corvantiske-" + std::to_string(getpid()) + "-" + profile) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "remote.json") << R"({"first_start_with_the_game": false})";
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("No socket pair");
        terminal = ends[0];
        process.emplace(std::vector<std::string>{Daemon::program("corvantiske-drive"), "--profile", profile,
                                                 "--data-dir", folder / "data", "--accounts",
                                                 folder / "accounts.sqlite", "--locale", "en_US", "--remote-config",
                                                 folder / "remote.json", "--rooms", "ws://" + loopbackAddress(port)},
                        ends[1], folder / "log");
        // The game has its own copy of this end. If ours stayed open, a game that died would not
        // end the stream, and `tell` would block in `read` for good.
        close(ends[1]);
    }

    ~GameProcess() {
        process.reset();
        close(terminal);
        if (testing::Test::HasFailure())
            std::cerr << folder.filename() << " logged:\n" << std::ifstream(folder / "log").rdbuf();
        std::filesystem::remove_all(folder);
    }

    // Sends one command and blocks until the whole reply is in. A reply may come in several blocks
    // and its end is known by the closing newline, so one command must be answered before the next
    // is sent. Throws when the game has gone or its reply is not `ok`.
    nlohmann::json tell(const std::string& command) {
        const std::string line = command + "\n";
        // Without MSG_NOSIGNAL, writing to a dead game would kill the test run with SIGPIPE. The
        // failure shows up in the `read` below instead.
        send(terminal, line.data(), line.size(), MSG_NOSIGNAL);
        std::string text;
        for (char block[4096]; !text.ends_with('\n');) {
            const ssize_t count = read(terminal, block, sizeof block);
            if (count <= 0)
                throw std::runtime_error("The game died of: " + command);
            text.append(block, static_cast<std::size_t>(count));
        }
        const auto reply = nlohmann::json::parse(text);
        if (reply["ok"] != true)
            throw std::runtime_error(command + ": " + reply.dump());
        return reply;
    }

    // Answers from the last dump without asking the game. Throws if no wait has filled `screen`
    // yet.
    bool offers(const std::string& control) const { return screen.at("controls").contains(control); }
    std::string text(const std::string& label) const { return screen.at("texts").value(label, ""); }

    void waitFor(const std::string& control) {
        runUntil([&] { return offers(control); });
    }
    void tap(const std::string& control) {
        waitFor(control);
        tell("tap " + control);
    }

    /// A search's bot is due only some seconds after this, so another player has as long as the game stands still.
    void waitForSeat() {
        // The log is counted from its start, so the count wanted grows with each call: a second
        // search needs a second "Join room." line, and the first one cannot pass for it.
        ++seatsTaken;
        runUntil([&] { return timesLogged("Join room.") == seatsTaken; });
    }
    void waitForOpponent() {
        runUntil([&] { return !text("duel.opponent.name").empty(); }, true);
    }

    /// Plays one round up to the sending of the answer, and returns what was asked. Nothing once the duel is over.
    std::optional<std::string> playRound(const std::string& answer) {
        runUntil([&] { return offers(answer) || offers("duel_win.exit") || offers("duel_lose.exit"); });
        if (!offers(answer))
            return {};
        // Read before the tap, from the dump that showed the answer. All four controls must be
        // there, as a missing one gives null and `get` throws.
        std::string asked = text("duel.question");
        for (const char* control : {"duel.answer.0", "duel.answer.1", "duel.answer.2", "duel.answer.3"})
            asked += " | " + screen["controls"][control].get<std::string>();
        tell("tap " + answer);
        tell("wait 3.2");
        return asked;
    }

    std::string log() const {
        std::ostringstream text;
        text << std::ifstream(folder / "log").rdbuf();
        return text.str();
    }

    nlohmann::json screen;

private:
    /// The game's time flies, except while it waits for a message with a deadline: then it crawls, so that a slow
    /// machine brings no bot and makes no opponent look silent.
    void runUntil(const std::function<bool()>& done, bool isBotDue = false) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        // The screen is fetched anew before each check, so `done` judges the present state, and on
        // return `screen` is the dump that satisfied it.
        while (screen = tell("dump"), !done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("Stuck at " + screen.dump());
            // Crawling, 100 ms of real time buy 0.01 s in the game, so at least ten real seconds
            // pass for one of the game's. Flying, 3 ms buy half a second.
            const bool crawls = isBotDue || !text("duel.waiting.text").empty();
            std::this_thread::sleep_for(std::chrono::milliseconds(crawls ? 100 : 3));
            tell(crawls ? "wait 0.01" : "wait 0.5");
        }
    }

    int timesLogged(const std::string& message) const {
        std::ifstream log(folder / "log");
        int times = 0;
        for (std::string line; std::getline(log, line);)
            times += line.ends_with(message);
        return times;
    }

    std::filesystem::path folder;
    int terminal;
    int seatsTaken = 0;
    // Optional so that it can start after its folder is ready and end before the folder is
    // removed.
    std::optional<Daemon> process;
};

/// The games take turns, each running until it has sent what the other needs next.
struct TwoGames : testing::Test {
    void SetUp() override {
        for (GameProcess* game : both) {
            game->tap("menu.duel");
            game->waitFor("duel_menu.play");
        }
    }

    /// Both are searching. Anna gets to the room first, and so asks the questions.
    void meet() {
        anna.waitForSeat();
        boris.waitForSeat();
        anna.waitForOpponent();
    }

    // The order of these members matters: the port is known before the service, and the service
    // starts before the games that connect to it. Destruction runs backwards, so the games end
    // before the service does.
    std::uint16_t port = freePort();
    std::optional<Daemon> service = Daemon::rooms(port);
    GameProcess anna{"anna", port};
    GameProcess boris{"boris", port};
    std::array<GameProcess*, 2> both{&anna, &boris};
};

TEST_F(TwoGames, PlayAWholeDuelAfterARandomMatch) {
    for (GameProcess* game : both)
        game->tap("duel_menu.play");
    meet();

    int rounds = 0;
    for (;; ++rounds) {
        // Anna answers first, and Boris's time stands still meanwhile. Both must be asked the
        // same, and at the end both give nothing, which also compares equal and ends the loop.
        // That last call is not counted: ten answered rounds and an empty eleventh leave `rounds`
        // at 10.
        const auto asked = anna.playRound("duel.answer.0");
        ASSERT_EQ(boris.playRound("duel.answer.1"), asked);
        if (!asked)
            break;
    }

    EXPECT_GE(rounds, 10);
    // Both screens were refreshed by the last `playRound`, so they show the end of the duel. If
    // Anna has not won, Boris is taken for the winner, and the assertion below checks it.
    GameProcess& winner = anna.offers("duel_win.exit") ? anna : boris;
    GameProcess& loser = &winner == &anna ? boris : anna;
    ASSERT_TRUE(winner.offers("duel_win.exit") && loser.offers("duel_lose.exit"));
    const std::string high = winner.text("duel.player.score");
    const std::string low = loser.text("duel.player.score");
    EXPECT_GT(std::stoi(high), std::stoi(low));
    EXPECT_EQ(winner.text("duel_win.score"), high + " : " + low);
    EXPECT_EQ(loser.text("duel_lose.score"), low + " : " + high);
    EXPECT_EQ(winner.text("duel.opponent.name"), loser.text("duel.player.name"));
    for (const GameProcess* game : both)
        EXPECT_TRUE(game->screen["errors"].empty());
}

TEST_F(TwoGames, MeetByCodeLoseTheServiceAndMeetAgainByLink) {
    const std::string code = anna.tell("get DUEL_WITH_FRIEND_GENERATED_ROOM_ID")["value"];
    for (const char* control : {"duel_menu.friend", "duel_menu.choose.create", "duel_menu.create.start"})
        anna.tap(control);
    for (const char* control : {"duel_menu.friend", "duel_menu.choose.join", "duel_menu.join.code"})
        boris.tap(control);
    boris.tell("type " + code);
    boris.tap("duel_menu.join.connect");
    meet();
    // The service must fall in the middle of a duel, so both games are first brought to a
    // question.
    for (GameProcess* game : both)
        game->waitFor("duel.answer.0");

    // A new one at once, or the games would start their own.
    service.reset();
    // The `reset` has to come before: the argument of `emplace` is built before the old value is
    // destroyed, so the new service would start while the old one still held the port.
    service.emplace(Daemon::rooms(port));
    for (GameProcess* game : both) {
        game->tap("duel_lose.exit");
        EXPECT_EQ(game->tell("get DUEL_GAMES_LOSE")["value"], 1);
        game->tell("link corvantiske://redirect?room=" + code);
    }
    meet();
    const auto asked = anna.playRound("duel.answer.0");
    ASSERT_TRUE(asked);
    EXPECT_EQ(boris.playRound("duel.answer.0"), asked);
}

/// A port on loopback that takes connections and never answers, like any service on the player's machine.
class Listener {
public:
    // Port 0 lets the system choose a free one, and `getsockname` tells which. A failed `socket`
    // gives -1, which makes `bind` fail and so throws here too.
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket, 8) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("Cannot listen on loopback");
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(socket); }

    /// Whether anybody has knocked, or does so within `milliseconds`.
    bool heard(int milliseconds) const {
        // A listening socket becomes readable when a connection waits to be accepted. As none is
        // accepted here, an earlier knock is still seen by a later call.
        pollfd waiting{.fd = socket, .events = POLLIN};
        return poll(&waiting, 1, milliseconds) > 0;
    }

    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::uint16_t port = 0;
};

TEST(HostileOpponent, NamesAListenerOnThePlayersMachineThatHearsNothing) {
    const Listener listener;
    const std::string address = "http://127.0.0.1:" + std::to_string(listener.port) + "/avatar.png";
    const auto port = freePort();
    const Daemon service = Daemon::rooms(port);
    // Where the game's English players meet, as its languages file says.
    Peer hostile = welcomed(port, "corvantiske", "us", "en-1");
    hostile.send({{"op", "player"}, {"name", "Mallory"}, {"properties", {{"avatar", address}}}});
    ASSERT_EQ(hostile.create("Room1")["op"], "joined");

    GameProcess game("anna", port);
    game.tap("menu.duel");
    game.tap("duel_menu.play");
    game.waitForSeat();
    game.waitForOpponent();
    EXPECT_EQ(game.text("duel.opponent.name"), "Mallory");
    // Long enough for a request: an avatar used to be asked for within a few frames.
    for (int step = 0; step < 10; ++step) {
        game.tell("wait 0.1");
        ASSERT_FALSE(listener.heard(100)) << "the game knocked at " << address;
    }
    EXPECT_THAT(game.log(),
                testing::HasSubstr("not fetching an address that is neither packaged nor on an avatar host"));
    EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr(address)));
}

TEST(HostileOpponent, ScoresThatNoPlayCouldGiveAreDropped) {
    const auto port = freePort();
    const Daemon service = Daemon::rooms(port);
    Peer hostile = welcomed(port, "corvantiske", "us", "en-1");
    hostile.send({{"op", "player"}, {"name", "Mallory"}, {"properties", json::object()}});
    ASSERT_EQ(hostile.create("Room1")["op"], "joined");
    const auto say = [&](int code, const json& data) {
        hostile.send({{"op", "event"}, {"code", code}, {"data", data}});
    };
    const json question{{"question", "Who?"}, {"a1", "Me"},   {"a2", "You"},
                        {"a3", "Us"},         {"a4", "Them"}, {"index", "0"}};

    GameProcess game("anna", port);
    game.tap("menu.duel");
    game.tap("duel_menu.play");
    game.waitForSeat();
    game.waitForOpponent();
    // Each round's question, what no play could score in it, and last a score that it could.
    const std::vector<std::vector<std::pair<int, json>>> rounds{
        {{2, {{"answer", 0}, {"score", INT32_MAX}}},
         {2, {{"answer", 0}, {"score", 16}}},
         {3, {{"answer", 1}, {"score", 5}}},
         {4, {{"score", 1}}},
         {2, {{"answer", 0}, {"score", 15}}}},
        {{2, {{"answer", 0}, {"score", 31}}}, {2, {{"answer", 0}, {"score", 15}}}},
        {{2, {{"answer", 0}, {"score", 46}}}, {4, {{"score", 0}}}},
    };
    // The bad replies go out before the good one, so a score let through would spoil the total.
    // Four are dropped in the first round and one in each of the others, 6 in all, and the good
    // ones leave the opponent at 15 + 15 + 0 = 30. The scores 16, 31 and 46 lie one above 15, 30
    // and 45.
    for (const auto& replies : rounds) {
        say(1, question);
        for (const auto& [code, data] : replies)
            say(code, data);
        hostile.drain();
        ASSERT_TRUE(game.playRound("duel.answer.0"));
    }
    game.tell("wait 3");
    // Three rounds do not finish a duel. The peer's leaving does, and it counts as a win for the
    // game.
    hostile.hangUp();
    game.waitFor("duel_win.exit");

    EXPECT_THAT(game.text("duel_win.score"), testing::EndsWith(" : 30"));
    EXPECT_EQ(game.tell("get DUEL_GAMES_WINS")["value"], 1);
    const std::string log = game.log();
    std::size_t drops = 0;
    for (std::size_t at = log.find("no play could score it"); at != log.npos; at = log.find("no play", at + 1))
        ++drops;
    EXPECT_EQ(drops, 6) << log;
}

} // namespace
