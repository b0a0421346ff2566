#pragma once

#include "platform/KeyValueStore.h"

#include <map>

/// A store on a disk that can fill while other files still fit. While `full`, commits keep nothing, and the writes
/// wait for the first that can.
class FillingStore : public KeyValueStore {
public:
    bool full = false;

    /// A quit and a start: what the disk did not keep is gone.
    void restart() {
        values = kept;
        changed = behind = false;
    }

    const Value* find(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
    void deleteKey(std::string_view key) override { changed |= values.erase(std::string(key)) > 0; }
    void commit() override {
        if (!changed)
            return;
        behind = full;
        if (!full) {
            kept = values;
            changed = false;
        }
    }
    void flush() override {}
    bool isBehind() const override { return behind; }

private:
    void put(std::string_view key, Value value) override {
        values[std::string(key)] = std::move(value);
        changed = true;
    }

    using Values = std::map<std::string, Value, std::less<>>;

    Values values;
    /// What a start would find.
    Values kept;
    bool changed = false;
    bool behind = false;
};
