/*
 * Logs each reported exception and keeps its text; once the cap is reached, further ones are
 * logged but not kept until clear().
 */
#include "platform/engine/Faults.h"

#include "platform/PlatformLog.h"

namespace Faults {
namespace {

constexpr size_t MostKept = 100;
std::vector<std::string> faults;

} // namespace

void report(const std::string& what) {
    PlatformLog::error("Exception: " + what);
    if (faults.size() < MostKept)
        faults.push_back(what);
}

const std::vector<std::string>& reported() {
    return faults;
}

void clear() {
    faults.clear();
}

} // namespace Faults
