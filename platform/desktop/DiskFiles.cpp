/*
 * Serves assets and the game's data from two folders by relative name. Each name passes through
 * inside(), whose empty result makes a read find nothing and a write be refused. Failed writes are
 * logged and returned as false or nothing, so callers need not catch what Disk throws.
 */
#include "platform/desktop/DiskFiles.h"

#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/desktop/Disk.h"

#include <algorithm>
#include <filesystem>

namespace desktop {
namespace {

/// Empty, which names no file, when `name` would leave the folder.
std::string inside(const std::string& folder, std::string_view name) {
    const auto steps = Strings::split(name, "/");
    // Whole steps are compared, so "a/../b" is refused and "a..b" is not. A zero byte would end
    // the path early in the system call, which would then open another file than the one named.
    if (name.starts_with('/') || name.find('\0') != name.npos || std::ranges::count(steps, "..") > 0)
        return {};
    return folder + '/' + std::string(name);
}

bool write(const std::string& path, std::string_view content) {
    if (path.empty()) {
        PlatformLog::error("Refused to write a file outside the data folder");
        return false;
    }
    try {
        Disk::replace(path, content);
        return true;
    } catch (const std::runtime_error& failure) {
        PlatformLog::error(failure.what());
        return false;
    }
}

} // namespace

DiskFiles::DiskFiles(std::string assetsFolder, std::string dataFolder)
    : assetsFolder(std::move(assetsFolder)), dataFolder(std::move(dataFolder)) {}

std::optional<std::string> DiskFiles::readAsset(std::string_view name) const {
    return Disk::read(assetPath(name));
}

bool DiskFiles::hasAsset(std::string_view name) const {
    std::error_code error;
    // With `error` passed, a missing file or an empty path gives false and does not throw.
    return std::filesystem::is_regular_file(assetPath(name), error);
}

std::string DiskFiles::assetPath(std::string_view name) const {
    return inside(assetsFolder, name);
}

std::optional<std::string> DiskFiles::readData(std::string_view name) const {
    return Disk::read(dataPath(name));
}

bool DiskFiles::writeData(std::string_view name, std::string_view content) {
    return write(dataPath(name), content);
}

std::string DiskFiles::dataPath(std::string_view name) const {
    return inside(dataFolder, name);
}

std::optional<std::string> DiskFiles::writeTemporary(std::string_view name, std::string_view content) {
    // Not the machine's shared one, where another user could plant a file of the same name.
    const std::string path = inside(dataPath("temporary"), name);
    // The "temporary" folder needs no preparation, as Disk::replace() creates missing folders. The
    // path is returned only once the content is written.
    return write(path, content) ? std::optional(path) : std::nullopt;
}

} // namespace desktop
