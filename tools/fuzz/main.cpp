#include "platform/desktop/ui/GameWindow.h"
#include "tools/fuzz/FuzzTargets.h"
#include "tools/fuzz/JsonMutator.h"

#include <QGuiApplication>
#include <iostream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

FuzzRig::Target target = nullptr;
// libFuzzer ends the program with exit(), when it is too late to take a game apart.
FuzzRig* rig = nullptr;

} // namespace

/// The first argument is --NAME; libFuzzer passes over what starts with two dashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const auto& [name, function] : fuzzTargets())
        if (*argc > 1 && (*argv)[1] == "--" + name)
            target = function;
    if (!target) {
        std::cerr << "usage: corvantiske-fuzz --TARGET [libFuzzer's options] FOLDER...\n";
        std::exit(2);
    }
    desktop::GameWindow::prepare(true);
    static int noArguments = 1;
    new QGuiApplication(noArguments, *argv);
    rig = new FuzzRig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rig->feed(target, {data, data + size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Dice dice(seed);
    const auto mutant = dice.chance(0.6) ? JsonMutator::mutate({data, data + size}, dice) : std::nullopt;
    if (!mutant || mutant->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(mutant->begin(), mutant->end(), data);
    return mutant->size();
}
