/*
 * Lays replacements over the packaged assets in memory, and sends writes to a temporary folder, so
 * a test leaves the packaged files as they are.
 */
#pragma once

#include "app/Options.h"
#include "platform/desktop/DiskFiles.h"
#include "tests/support/TempDir.h"

#include <map>

/// The game's own assets, any of which a test may replace or hide, and a data folder of its own.
class FakeFiles : private TempDir, public desktop::DiskFiles {
public:
    // TempDir is the first base, so the folder exists by the time `path()` is passed to DiskFiles.
    FakeFiles() : DiskFiles(Options::parse({}).assetsDir, path()) {}

    void setResource(const std::string& name, std::string text) { replaced[name + ".json"] = std::move(text); }
    // An entry without text hides the asset, whereas no entry at all lets the packaged one
    // through.
    void hideResource(const std::string& name) { replaced[name + ".json"] = std::nullopt; }

    std::optional<std::string> readAsset(std::string_view name) const override {
        const auto found = replaced.find(name);
        return found == replaced.end() ? DiskFiles::readAsset(name) : found->second;
    }
    bool hasAsset(std::string_view name) const override { return readAsset(name).has_value(); }
    bool writeData(std::string_view name, std::string_view content) override {
        // A full disk refuses the write before DiskFiles sees it, so earlier content stays.
        return !diskFull && DiskFiles::writeData(name, content);
    }

    bool diskFull = false;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> replaced;
};
