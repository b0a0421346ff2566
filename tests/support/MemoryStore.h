/*
 * Keeps the key-value store's entries in memory alone, and counts the flushes so that a test can
 * check them.
 */
#pragma once

#include "platform/KeyValueStore.h"

#include <map>

class MemoryStore : public KeyValueStore {
public:
    std::map<std::string, Value, std::less<>> values;
    int flushes = 0;

    /* The pointer leads into the map: it lasts until the key is deleted, and a later put changes
       the value it points to. */
    const Value* find(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }
    void deleteKey(std::string_view key) override { values.erase(std::string(key)); }
    void commit() override {}
    void flush() override { ++flushes; }
    bool isBehind() const override { return false; }

private:
    void put(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
};
