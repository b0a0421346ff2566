#pragma once

#include "tests/support/FakeWeb.h"
#include "tools/monkey/Auditor.h"
#include "tools/monkey/Dice.h"
#include "tools/monkey/Errand.h"

#include <deque>

/// One player's life with the game, from its installation on: random inputs in a random world. The seed decides all.
class Monkey {
public:
    struct Report {
        int inputs = 0;
        /// How often each event of the game happened and each screen was tapped, which shows how deep the monkey got.
        std::map<std::string, int> seen;
        /// What went wrong, with the last steps before it.
        std::vector<std::string> failures;
    };

    /// Adds one life to `report`. It ends early at a failure, of which `picture` then gets a screenshot.
    static void live(std::uint64_t seed, int inputs, Report& report, const std::string& picture = {});

private:
    Monkey(std::uint64_t seed, Report& report);

    void play(int inputs);
    void step();
    void pursue(const Errand& errand);
    /// Fails when a game has shown nothing that `steps` could come from for longer than any animation lasts.
    void watchForStall(const std::vector<std::string>& steps);
    void fidget();
    void interrupt();
    void restart();
    void findTheMenu();

    void tap(std::string control);
    void input(const std::string& what, const std::function<void()>& perform);
    void note(const std::string& what);
    void wait();
    void moveTheWorld();
    void playTheOpponent();
    std::string lastSteps();

    Dice dice;
    Report& report;
    FakeWeb web;
    Game game;
    Auditor auditor;
    std::deque<std::string> trail;

    const Errand* errand = nullptr;
    /// The shares of steps that serve the errand, and of answers that are right.
    double focus = 0;
    double knowledge = 0;
    bool hasOpponents = false;
    /// When the errand last found something to do, in game time.
    double lastProgress = 0;
};
