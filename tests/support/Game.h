#pragma once

#include "platform/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/local/ManualCalendar.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/FakeBrowser.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeRooms.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

#include <functional>
#include <gtest/gtest.h>

/// How a test's game starts.
struct GameSetup {
    /// Remote settings, laid over the packaged ones.
    Json::Object remote;
    /// Top-level settings, laid over the packaged deployment file.
    Json::Object deployment;
    /// What the key-value store holds at the start.
    std::map<std::string, KeyValueStore::Value> stored;
    /// A first start, with onboarding, the automatic first game and the other things that greet a new player.
    bool newPlayer = false;
    /// False stops before the first frame.
    bool waitForStart = true;
    /// For benchmarks: tests draw nothing.
    bool drawFrames = false;
    /// For benchmarks: the machine's clock, which tests leave alone.
    bool realTime = false;
    std::string now = "2026-12-26T10:00:00";
    std::uint64_t seed = 1;
    /// The last word on the options and on the fakes.
    std::function<void(Options&, struct Surroundings&)> adjust;
};

/// What a game under test finds around it. Any other fake serves when the test constructs it before the game.
struct Surroundings {
    Options prepare(const GameSetup& setup);

    TempDir folder;
    LogCapture log;
    FakeAudio audio;
    FakeBrowser browser;
    FakeDevice device;
    FakeAnalytics analytics;
    FakeRooms rooms;
};

/// The real game on the real scene, with its own data folder, clock and seed. An exception out of any callback, a
/// warning from the scene's QML and a text that the English table lacks each fail the test.
class Game : public Surroundings, public Driver {
public:
    explicit Game(const GameSetup& setup = {});
    ~Game();

    /// Closes the game, calls `meanwhile`, and starts it again on the same data.
    Game& restart(const std::function<void()>& meanwhile = {});
    /// Closes the game and starts it on another data folder of the same profile, as the player's second device does.
    /// It has greeted the player before, as the first had.
    Game& restartIn(const std::string& dataDir);

    Game& wait(double seconds);
    /// Runs frames until `condition` holds; throws after `seconds` of game time.
    Game& waitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Waits until a player could tap that control.
    Game& waitFor(const std::string& control, double seconds = 30);
    /// Taps it as soon as a player could. Driver::tap does not wait.
    Game& tap(const std::string& control);

    // A single-player game, played by taps. Each of these goes on, picking the first category and continuing the
    // after-answer dialog, until a question waits for its answer or the game has ended.
    Game& startClassic();
    Game& startNoLosing();
    Game& answerCorrectly(int questions = 1);
    Game& answerWrongly(int questions = 1);
    Game& walkAway();
    Game& waitForQuestion();

    /// The names of two answers to the question on screen, for a test that wants to stop right after the tap.
    std::string correctAnswer() const;
    std::string wrongAnswer();

    /// A label's text without markup.
    std::string text(const std::string& label) const { return Scene::get().text(label).parsedText(); }
    /// What the key-value store holds, as text; empty when it holds nothing.
    std::string stored(const std::string& key) const { return KeyValueStore::get().getAsText(key).value_or(""); }

private:
    void waitForStart();
    Game& startGame(bool noLosing);

    bool waits;
};
