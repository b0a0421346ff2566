/*
 * Declares a Files implementation that works on two folder paths, one for assets and one for data.
 * Assets can only be read through it, while data can also be written. The readers return an
 * optional, so a caller has to check for an absent result.
 */
#pragma once

#include "platform/Files.h"

namespace desktop {

class DiskFiles : public Files {
public:
    DiskFiles(std::string assetsFolder, std::string dataFolder);

    std::optional<std::string> readAsset(std::string_view name) const override;
    bool hasAsset(std::string_view name) const override;
    std::string assetPath(std::string_view name) const override;
    std::optional<std::string> readData(std::string_view name) const override;
    bool writeData(std::string_view name, std::string_view content) override;
    std::string dataPath(std::string_view name) const override;
    std::optional<std::string> writeTemporary(std::string_view name, std::string_view content) override;

private:
    std::string assetsFolder;
    std::string dataFolder;
};

} // namespace desktop
