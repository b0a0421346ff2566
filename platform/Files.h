#pragma once

#include "platform/Json.h"
#include "platform/Service.h"

#include <optional>
#include <string>
#include <string_view>

/// The packaged files, which are read-only, and the player's data folder. Names are relative; one that would leave
/// its folder is treated as missing.
class Files : public Service<Files> {
public:
    /// The text resource "db/x" is the packaged file "db/x.json".
    std::optional<std::string> resource(std::string_view name) const;
    /// The same, parsed. Null, with a line in the log, when it is missing or damaged.
    Json jsonResource(std::string_view name) const;

    /// A packaged file by its whole name, such as "images/app_icon.svg".
    virtual std::optional<std::string> readAsset(std::string_view name) const = 0;
    virtual bool hasAsset(std::string_view name) const = 0;
    /// Where a packaged file is, for a service that opens it by itself.
    virtual std::string assetPath(std::string_view name) const = 0;

    virtual std::optional<std::string> readData(std::string_view name) const = 0;
    /// Replaces the file whole or not at all. A failure is logged.
    virtual bool writeData(std::string_view name, std::string_view content) = 0;
    virtual std::string dataPath(std::string_view name) const = 0;

    /// Replaces a file in the game's own temporary folder and gives its path. A failure is logged.
    virtual std::optional<std::string> writeTemporary(std::string_view name, std::string_view content) = 0;
};
