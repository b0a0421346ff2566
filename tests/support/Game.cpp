/*
 * Sets up a whole game in a temporary folder and drives it as a player would. `prepare` writes the
 * configuration and the stored values before the Driver is built, and after that most steps return
 * the game itself, so that they can be chained. Waiting is done by running frames until a
 * condition holds. Faults gathered on the way fail the test when the game is destroyed.
 */
#include "tests/support/Game.h"

#include "platform/desktop/Disk.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/engine/Faults.h"

#include <filesystem>

namespace {

// Replaces whole top-level entries: a change to "store" drops whatever else the packaged "store"
// held.
std::string overlay(const std::string& packagedFile, const Json::Object& changes) {
    Json merged = Json::parse(desktop::Disk::read(packagedFile).value()).value();
    for (const auto& [key, value] : changes)
        merged.set(key, value);
    return merged.dump();
}

/// Someone who has been here before, and whom the menu greets with no dialog.
GameSetup returningPlayer(GameSetup setup) {
    // try_emplace leaves alone what the test has stored itself, so a test can still set one of
    // these steps back.
    for (const char* list : {"Onboarding_Game_Step", "Onboarding_MainMenu_Step", "Onboarding_Multiplayer_Step"})
        setup.stored.try_emplace(list, 99);
    setup.stored.try_emplace("GAME_FIRST_GAME", 1);
    setup.stored.try_emplace("NotificationManager.AskedForPermission", 1);
    setup.stored.try_emplace("GAME_DIFFICULTY_DIALOG_SHOWEN", 1);
    return setup;
}

void fillStore(const std::string& dataDir, const std::map<std::string, KeyValueStore::Value>& values) {
    std::filesystem::create_directories(dataDir);
    std::optional<desktop::SqliteStore> file;
    // A store that the test already serves is filled as it is. Otherwise the file is opened just
    // for this function and closed at its end, before the game opens it.
    if (!KeyValueStore::isServed())
        file.emplace(dataDir + "/store.sqlite");
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int>(&value))
            KeyValueStore::get().setInt(key, *whole);
        else if (const auto* real = std::get_if<float>(&value))
            KeyValueStore::get().setFloat(key, *real);
        else
            KeyValueStore::get().setString(key, std::get<std::string>(value));
    }
}

} // namespace

Options Surroundings::prepare(const GameSetup& given) {
    const GameSetup setup = given.newPlayer ? given : returningPlayer(given);
    Faults::clear();
    Options options{.dataDir = folder / "data", .accountsFile = folder / "accounts.sqlite"};
    // Comes before the overlays, which read the packaged files from the paths filled in here.
    options.fillDefaults();
    options.remoteConfig =
        folder.write("remote.json", overlay(options.assetsDir + "/remote-config.json", setup.remote));
    options.deploymentFile = folder.write("deployment.json", overlay(options.deploymentFile, setup.deployment));
    // Runs after the files are written, so it can still point the options elsewhere, and before
    // the store is filled, so a changed dataDir gets the values.
    if (setup.adjust)
        setup.adjust(options, *this);
    fillStore(options.dataDir, setup.stored);
    return options;
}

Game::Game(const GameSetup& setup)
    : Driver(prepare(setup), {.seed = setup.seed,
                              .now = DateTime::parse(setup.now).value(),
                              .realTime = setup.realTime,
                              .drawFrames = setup.drawFrames}),
      waits(setup.waitForStart) {
    waitForStart();
}

Game::~Game() {
    // Stopping first lets faults from the shutdown count too.
    stop();
    for (const std::string& fault : Faults::reported())
        ADD_FAILURE() << fault;
    for (const std::string& line : log.lines)
        if (line.starts_with("The English table has no text"))
            ADD_FAILURE() << line;
    // The list outlives this game, so what is left in it would be blamed on the next test.
    Faults::clear();
}

void Game::waitForStart() {
    if (waits)
        waitUntil([] { return !Scene::get().node("loading").activeInHierarchy(); });
}

Game& Game::restart(const std::function<void()>& meanwhile) {
    stop();
    // Runs while the game is stopped, which is the time to change its files or options.
    if (meanwhile)
        meanwhile();
    start();
    waitForStart();
    return *this;
}

Game& Game::restartIn(const std::string& dataDir) {
    return restart([&] {
        options.dataDir = dataDir;
        // Only the returning player's usual values go in, not those that the test's setup stored.
        fillStore(dataDir, returningPlayer({}).stored);
    });
}

Game& Game::wait(double seconds) {
    Driver::wait(seconds);
    return *this;
}

Game& Game::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the first frame, so one that already holds costs no time. The
    // time is counted in frames, not read from a clock.
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited > seconds) {
            std::string message = "Waited in vain. A player could tap:";
            for (const auto& [name, label] : dump().controls)
                message += " " + name;
            // Adds the first fault, if there is one, as it may be the reason why the condition did
            // not come true.
            throw std::runtime_error(message + (Faults::reported().empty() ? "" : "\n" + Faults::reported().front()));
        }
        frame();
    }
    return *this;
}

Game& Game::waitFor(const std::string& control, double seconds) {
    try {
        return waitUntil([&] { return canTap(control); }, seconds);
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error(control + ": " + problem.what());
    }
}

// Waits until the control can be tapped, so a test needs no wait of its own for a dialog to open.
// Throws if that takes too long.
Game& Game::tap(const std::string& control) {
    waitFor(control);
    Driver::tap(control);
    return *this;
}
