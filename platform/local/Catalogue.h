#pragma once

#include <string>
#include <vector>

/// The leaderboards and achievements that the deployment lists under "game_services". An identifier is also the table
/// key of its title; an achievement's description has that key followed by "_text".
namespace local::Catalogue {

struct Entry {
    std::string id;
    std::string picture;
    /// How many it takes to unlock an achievement.
    int steps = 1;
};

std::vector<Entry> leaderboards();
std::vector<Entry> achievements();
/// Throws when the list has no such entry.
Entry find(const std::vector<Entry>& list, const std::string& id);

} // namespace local::Catalogue
