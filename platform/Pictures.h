#pragma once

#include "platform/Sprite.h"

#include <functional>

/// Pictures by address, such as a player's avatar.
namespace Pictures {

/// The address of a picture in assets/images, which every copy of the game can show: "avatars/03".
std::string packagedAddress(std::string_view name);

/// Takes a packaged address, or an https one on a host that the deployment lists under "avatars.hosts", at the https
/// port; nothing else is fetched, and a redirect goes only to such an address. `done` runs in a later frame, with no
/// picture after any failure or refusal.
void download(const std::string& address, std::function<void(Sprite)> done);

} // namespace Pictures
