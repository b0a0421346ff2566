/*
 * Reads the deployment's lists of leaderboards and achievements into entries, afresh on each call,
 * and looks one up by its id.
 */
#include "platform/local/Catalogue.h"

#include "platform/Deployment.h"

#include <algorithm>

namespace local::Catalogue {
namespace {

std::vector<Entry> listed(std::string_view path) {
    std::vector<Entry> entries;
    // A step count below 1 is raised to 1, so an entry that gives 0 still takes one step.
    for (const Json& entry : Deployment::get().value(path).elements())
        entries.push_back({entry["id"].asString(), entry["picture"].asString(), std::max(entry["steps"].asInt(), 1)});
    return entries;
}

} // namespace

std::vector<Entry> leaderboards() {
    return listed("game_services.leaderboards");
}

std::vector<Entry> achievements() {
    return listed("game_services.achievements");
}

// Returns a copy, so the entry outlives a temporary list. With duplicate ids the first one listed
// wins.
Entry find(const std::vector<Entry>& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &Entry::id);
    if (found == list.end())
        throw std::runtime_error("the deployment does not list it");
    return *found;
}

} // namespace local::Catalogue
