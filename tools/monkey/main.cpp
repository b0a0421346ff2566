/*
 * Plays one life after another, each with the next seed, until they have used up the inputs asked
 * for. One report collects them all and is printed at the end. The exit code is 0 without
 * failures, 1 with some and 2 for wrong arguments.
 */
#include "platform/Strings.h"
#include "platform/desktop/ui/GameWindow.h"
#include "tools/monkey/Monkey.h"

#include <QGuiApplication>
#include <iostream>

namespace {

constexpr int inputsInALife = 2000;

} // namespace

int main(int argc, char** argv) {
    const auto firstSeed = argc == 3 ? Strings::parseLong(argv[1]) : std::nullopt;
    const auto inputs = argc == 3 ? Strings::parseInt(argv[2]) : std::nullopt;
    if (!firstSeed || !inputs) {
        std::cerr << "usage: corvantiske-monkey SEED INPUTS\n"
                  << "Every " << inputsInALife << " inputs a new player begins, with the next seed.\n";
        return 2;
    }
    desktop::GameWindow::prepare(true);
    // Hides the seed and the count from Qt. QGuiApplication keeps a reference to this number, so
    // it has to outlive the application.
    int noArguments = 1;
    const QGuiApplication application(noArguments, argv);

    Monkey::Report report;
    for (std::int64_t seed = *firstSeed; report.inputs < *inputs; ++seed) {
        // Said first, so that a crash leaves its seed behind.
        std::cout << "seed " << seed << " after " << report.inputs << " inputs" << std::endl;
        const std::size_t failed = report.failures.size();
        // The last life gets only what is left: 5000 inputs make lives of about 2000, 2000 and
        // 1000. What a failed life did not use goes to further seeds.
        Monkey::live(seed, std::min(inputsInALife, *inputs - report.inputs), report,
                     "monkey-" + std::to_string(seed) + ".png");
        if (report.failures.size() > failed)
            std::cout << report.failures.back() << std::endl;
    }
    for (const auto& [event, count] : report.seen)
        std::cout << count << '\t' << event << '\n';
    std::cout << report.inputs << " inputs, " << report.failures.size() << " failures" << std::endl;
    return report.failures.empty() ? 0 : 1;
}
