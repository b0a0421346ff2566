#include "platform/Pictures.h"

#include "platform/MainThread.h"
#include "platform/PlatformLog.h"
#include "platform/Web.h"

namespace {

constexpr std::string_view packagedScheme = "corvantiske-picture:";

/// The address may come from another player, so it gets no way to spell a path out of the images folder.
bool isPictureName(std::string_view name) {
    constexpr std::size_t longest = 80;
    return name.size() <= longest && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") == name.npos;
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
    Web::get().send({.url = address}, [done](const Web::Response& response) {
        const Sprite picture = response.ok() ? Sprite::decode(response.body) : Sprite();
        if (!picture)
            PlatformLog::warning("Cannot download a picture: " + (response.ok() ? "it is none" : response.error));
        done(picture);
    });
}
