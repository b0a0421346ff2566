#include "platform/Pictures.h"

#include "platform/Deployment.h"
#include "platform/MainThread.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/Url.h"
#include "platform/Web.h"

namespace {

constexpr std::string_view packagedScheme = "corvantiske-picture:";

/// The address may come from another player, so it gets no way to spell a path out of the images folder.
bool isPictureName(std::string_view name) {
    constexpr std::size_t longest = 80;
    return name.size() <= longest && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") == name.npos;
}

/// Another player chooses the address, so anything else could make the game knock on a door on the player's own
/// network, or tell a stranger where the player is.
bool isOnAvatarHost(std::string_view address) {
    const auto parsed = Url::parse(address);
    constexpr int httpsPort = 443;
    if (!parsed || parsed->scheme != "https" || (parsed->port != -1 && parsed->port != httpsPort))
        return false;
    for (const Json& host : Deployment::get().value("avatars.hosts").elements())
        if (!parsed->host.empty() && Strings::toLower(host.asString()) == parsed->host)
            return true;
    return false;
}

} // namespace

std::string Pictures::packagedAddress(std::string_view name) {
    return std::string(packagedScheme).append(name);
}

void Pictures::download(const std::string& address, std::function<void(Sprite)> done) {
    if (address.starts_with(packagedScheme)) {
        const std::string name = address.substr(packagedScheme.size());
        return MainThread::post([name, done] { done(isPictureName(name) ? Sprite::named(name) : Sprite()); });
    }
    if (!isOnAvatarHost(address)) {
        PlatformLog::warning("Pictures: not fetching an address that is neither packaged nor on an avatar host");
        return MainThread::post([done] { done(Sprite()); });
    }
    Web::get().send({.url = address, .mayRedirectTo = isOnAvatarHost}, [done](const Web::Response& response) {
        const Sprite picture = response.ok() ? Sprite::decode(response.body) : Sprite();
        if (!picture)
            PlatformLog::warning("Cannot download a picture: " + (response.ok() ? "it is none" : response.error));
        done(picture);
    });
}
