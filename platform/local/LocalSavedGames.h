#pragma once

#include "platform/SavedGames.h"

#include <map>

namespace local {

/// Saved games in this machine's `Accounts`. A write replaces only the version that this run has read or written
/// itself. When another game has written meanwhile both versions stay, and the next open meets them as a conflict.
class LocalSavedGames : public SavedGames {
public:
    void open(const std::string& name, OnConflict onConflict, OnGame done) override;
    void read(const Game& game, std::function<void(Status, const std::string&)> done) override;
    void commit(const Game& game, const std::string& data, OnGame done) override;
    void showPicker(const Picker& picker, OnGame done) override;

private:
    std::map<std::string, std::int64_t> knownVersions;
};

} // namespace local
