#pragma once

#include "platform/KeyValueStore.h"
#include "platform/desktop/Database.h"

#include <map>
#include <set>

namespace desktop {

/// Reads come from memory. A commit that fails is logged, and its writes go with the next one.
class SqliteStore : public KeyValueStore {
public:
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;

    const Value* find(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void commit() override;
    void flush() override;
    bool isBehind() const override { return behind; }

private:
    void put(std::string_view key, Value value) override;
    void markChanged(std::string_view key);
    void save(const std::string& key);

    Database database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> unsavedKeys;
    bool commitDue = false;
    bool syncDue = false;
    bool failing = false;
    bool behind = false;
};

} // namespace desktop
