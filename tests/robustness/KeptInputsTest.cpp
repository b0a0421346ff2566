/*
 * Replays the stored fuzzing inputs as ordinary tests, one test for each name in fuzzTargets(),
 * which is also the name of its input folder.
 */
#include "platform/desktop/Disk.h"
#include "tools/fuzz/FuzzTargets.h"

#include <filesystem>
#include <set>

namespace {

class KeptInputs : public testing::TestWithParam<std::string> {};

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, target] : fuzzTargets())
        names.push_back(name);
    return names;
}

} // namespace

TEST_P(KeptInputs, BreakNothing) {
    const FuzzRig::Target target = fuzzTargets().at(GetParam());
    const std::filesystem::directory_iterator folder(FUZZ_INPUTS "/" + GetParam());
    FuzzRig rig;
    // Directory order is unspecified. The set sorts the paths, so the shared rig gets the files in
    // the same order on each run.
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(folder), end(folder)))
        ASSERT_NO_THROW(rig.feed(target, desktop::Disk::read(file).value())) << file;
    rig.feed(target, "");
}

INSTANTIATE_TEST_SUITE_P(Fuzzing, KeptInputs, testing::ValuesIn(targetNames()),
                         [](const auto& target) { return target.param; });
