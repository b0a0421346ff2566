#include "tests/rooms/Daemon.h"
#include "tests/rooms/Peer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

/// A whole game in a process of its own, whose time moves only when it is told to.
class GameProcess {
public:
    GameProcess(const std::string& profile, std::uint16_t port)
        : folder(testing::TempDir() + "corvantiske-" + std::to_string(getpid()) + "-" + profile) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "remote.json") << R"({"first_start_with_the_game": false})";
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("No socket pair");
        terminal = ends[0];
        process.emplace(std::vector<std::string>{Daemon::program("corvantiske-drive"), "--profile", profile, "--data-dir",
                                                 folder / "data", "--accounts", folder / "accounts.sqlite", "--locale",
                                                 "en_US", "--remote-config", folder / "remote.json", "--rooms",
                                                 "ws://" + loopbackAddress(port)},
                        ends[1]);
        close(ends[1]);
    }

    ~GameProcess() {
        process.reset();
        close(terminal);
        std::filesystem::remove_all(folder);
    }

    nlohmann::json tell(const std::string& command) {
        const std::string line = command + "\n";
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

    /// Lets a little time pass, also for the network, and looks at the screen.
    void step() {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        tell("wait 0.2");
        screen = tell("dump");
    }
    bool offers(const std::string& control) const { return screen.at("controls").contains(control); }
    std::string text(const std::string& label) const { return screen.at("texts").value(label, ""); }

    void waitFor(const std::string& control) {
        for (int steps = 0; step(), !offers(control); ++steps)
            if (steps > 500)
                throw std::runtime_error("Waited in vain for " + control + ": " + screen["controls"].dump());
    }
    void tap(const std::string& control) {
        waitFor(control);
        tell("tap " + control);
    }

    nlohmann::json screen;

private:
    std::filesystem::path folder;
    int terminal;
    std::optional<Daemon> process;
};

struct TwoGames : testing::Test {
    void SetUp() override {
        for (GameProcess* game : both) {
            game->tap("menu.duel");
            game->waitFor("duel_menu.play");
        }
    }

    /// Keeps the two clocks together.
    void runUntil(const std::function<bool(GameProcess&)>& done) {
        for (int steps = 0; steps < 3000; ++steps) {
            anna.step();
            boris.step();
            const bool isAnnaDone = done(anna);
            if (done(boris) && isAnnaDone)
                return;
        }
        throw std::runtime_error("Stuck at " + anna.screen.dump() + " and " + boris.screen.dump());
    }

    std::uint16_t port = freePort();
    std::optional<Daemon> service = Daemon::rooms(port);
    GameProcess anna{"anna", port};
    GameProcess boris{"boris", port};
    std::array<GameProcess*, 2> both{&anna, &boris};
};

TEST_F(TwoGames, PlayAWholeDuelAfterARandomMatch) {
    // Frame by frame, so that the first has a room long before its bot is due.
    for (GameProcess* game : both) {
        game->tell("tap duel_menu.play");
        game->tell("wait 1");
        for (int frame = 0; frame < 40; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            game->tell("wait 0.02");
        }
    }

    std::map<GameProcess*, std::vector<std::string>> asked;
    runUntil([&](GameProcess& game) {
        if (game.offers("duel.answer.0")) {
            std::string question = game.text("duel.question");
            for (const char* answer : {"duel.answer.0", "duel.answer.1", "duel.answer.2", "duel.answer.3"})
                question += " | " + game.screen["controls"][answer].get<std::string>();
            asked[&game].push_back(question);
            game.tell(&game == &anna ? "tap duel.answer.0" : "tap duel.answer.1");
        }
        return game.offers("duel_win.exit") || game.offers("duel_lose.exit");
    });

    EXPECT_GE(asked[&anna].size(), 10);
    EXPECT_EQ(asked[&anna], asked[&boris]);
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
    const auto isAsked = [](GameProcess& game) { return game.offers("duel.answer.0"); };
    const std::string code = anna.tell("get DUEL_WITH_FRIEND_GENERATED_ROOM_ID")["value"];
    for (const char* control : {"duel_menu.friend", "duel_menu.choose.create", "duel_menu.create.start"})
        anna.tap(control);
    for (const char* control : {"duel_menu.friend", "duel_menu.choose.join", "duel_menu.join.code"})
        boris.tap(control);
    boris.tell("type " + code);
    boris.tap("duel_menu.join.connect");
    runUntil(isAsked);

    // A new one at once, or the games would start their own.
    service.reset();
    service.emplace(Daemon::rooms(port));
    runUntil([](GameProcess& game) { return game.offers("duel_lose.exit"); });
    for (GameProcess* game : both) {
        EXPECT_EQ(game->tell("get DUEL_GAMES_LOSE")["value"], 1);
        game->tell("tap duel_lose.exit");
        game->tell("link corvantiske://redirect?room=" + code);
    }
    runUntil(isAsked);
    EXPECT_EQ(anna.text("duel.question"), boris.text("duel.question"));
}

} // namespace
