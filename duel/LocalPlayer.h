#pragma once

#include <string>

namespace LocalPlayer {

/// The name that the player duels under.
std::string nickname();

} // namespace LocalPlayer
