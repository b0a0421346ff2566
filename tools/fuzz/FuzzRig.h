#pragma once

#include "tests/support/FakeFiles.h"
#include "tests/support/FakeWeb.h"
#include "tests/support/Game.h"
#include "tests/support/MemoryStore.h"

struct Errand;

/// The game that takes one input after the other. A reader that survives an input proves little: most faults lie in
/// the code that goes on to use what was read.
class FuzzRig {
public:
    using Target = void (*)(FuzzRig&, const std::string& input);

    FuzzRig();

    /// Throws when the game has thrown, or does not get back to its menu.
    void feed(Target target, const std::string& input);

    /// Plays that many steps, of a third of a second each.
    void follow(const char* errand, int steps);
    void wait(int steps);

    FakeFiles files;
    FakeWeb web;
    MemoryStore store;
    Game game;

private:
    void step(const Errand& errand, int number);

    decltype(MemoryStore::values) storedAtFirst;
};
