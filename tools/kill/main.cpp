/*
 * Runs the given number of kills on one player after the other and prints how often each moment
 * was hit. The exit code is 1 when a kill has failed and 2 for wrong arguments.
 */
#include "platform/Strings.h"
#include "tools/kill/Killer.h"

#include <QCoreApplication>
#include <iostream>

namespace {

/// Few enough for the shop to have something left to sell.
constexpr int killsOfAPlayer = 10;

} // namespace

int main(int argc, char** argv) {
    const auto seed = argc == 3 ? Strings::parseLong(argv[1]) : std::nullopt;
    const auto kills = argc == 3 ? Strings::parseInt(argv[2]) : std::nullopt;
    if (!seed || !kills) {
        std::cerr << "usage: corvantiske-kill SEED KILLS\n";
        return 2;
    }
    const QCoreApplication application(argc, argv);

    // Declared before the killer, which holds a reference to it.
    std::map<std::string, int> moments;
    std::optional<Killer> killer;
    int failures = 0;
    for (int kill = 0; kill < *kills; ++kill) {
        // With seed 100, players start at kills 0, 10 and 20 with seeds 100, 110 and 120. A
        // failure at kill 13 brings in another at kill 14, with seed 114.
        if (!killer || kill % killsOfAPlayer == 0)
            killer.emplace(*seed + kill, moments);
        try {
            killer->strike();
        } catch (const std::exception& failure) {
            std::cout << "Kill " << kill << ": " << failure.what() << std::endl;
            ++failures;
            killer.reset();
        }
    }
    for (const auto& [moment, count] : moments)
        std::cout << count << '\t' << moment << '\n';
    std::cout << *kills << " kills, " << failures << " failures\n";
    return failures == 0 ? 0 : 1;
}
