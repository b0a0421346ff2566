#include "platform/desktop/SqliteStore.h"

#include "platform/PlatformLog.h"

#include <utility>

namespace desktop {
namespace {

// The value column has no type, so SQLite keeps the kind that was written. The query proves that the table fits.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                               "SELECT key, value FROM store LIMIT 0";

} // namespace

SqliteStore::SqliteStore(const std::string& path) : database(path, schema, Database::OnFullDisk::OpenAlone) {
    for (const auto& row : database.run("SELECT key, value FROM store WHERE typeof(key) = 'text'")) {
        const auto& key = std::get<std::string>(row[0]);
        if (const auto* whole = std::get_if<std::int64_t>(&row[1]); whole && std::in_range<int>(*whole))
            values[key] = static_cast<int>(*whole);
        else if (const auto* real = std::get_if<double>(&row[1]))
            values[key] = static_cast<float>(*real);
        else if (const auto* text = std::get_if<std::string>(&row[1]))
            values[key] = *text;
    }
}

SqliteStore::~SqliteStore() {
    SqliteStore::flush();
    SqliteStore::commit();
}

const KeyValueStore::Value* SqliteStore::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SqliteStore::put(std::string_view key, Value value) {
    if (const Value* held = find(key); held && *held == value)
        return;
    values[std::string(key)] = std::move(value);
    markChanged(key);
}

void SqliteStore::deleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        markChanged(key);
}

void SqliteStore::markChanged(std::string_view key) {
    unsavedKeys.emplace(key);
    commitDue = true;
}

void SqliteStore::flush() {
    commitDue = syncDue = true;
}

void SqliteStore::commit() {
    // A failure is tried again at the next write or flush, not in every frame.
    if (!std::exchange(commitDue, false))
        return;
    try {
        if (!unsavedKeys.empty())
            database.transaction([this] {
                for (const std::string& key : unsavedKeys)
                    save(key);
            });
        unsavedKeys.clear();
        behind = false;
        if (syncDue)
            database.sync();
        syncDue = failing = false;
    } catch (const Database::Error& error) {
        // A sync that fails leaves the writes in the journal, which outlasts a crash of the game.
        behind = !unsavedKeys.empty();
        if (!std::exchange(failing, true))
            PlatformLog::error(std::string("Progress cannot be saved for now: ") + error.what());
    }
}

void SqliteStore::save(const std::string& key) {
    if (const Value* value = find(key))
        database.run("REPLACE INTO store (key, value) VALUES (?, ?)",
                     {key, std::visit([](const auto& held) { return Database::Value(held); }, *value)});
    else
        database.run("DELETE FROM store WHERE key = ?", {key});
}

} // namespace desktop
