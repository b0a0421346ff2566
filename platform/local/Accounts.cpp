/*
 * Stores accounts, their values per subject and their saved games through SQL statements on one
 * database, which file() opens when first needed. Values are raised or added to by single upserts,
 * so a game sharing the file cannot slip in between reading and writing. Saved games are kept as
 * numbered versions, and write replaces just the version its caller names. Errors travel up as
 * exceptions, which attempt can turn into a log line and false.
 */
#include "platform/local/Accounts.h"

#include "platform/Calendar.h"
#include "platform/PlatformLog.h"

namespace local {
namespace {

using Row = desktop::Database::Row;

// The unique profile lets create ignore a second insert, and the key of `records` is what the
// upserts conflict on. AUTOINCREMENT never gives a version number twice, so a stale number cannot
// hit a newer save.
constexpr char schema[] = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT NOT NULL UNIQUE, profile TEXT NOT NULL UNIQUE, name TEXT NOT NULL, avatar TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS records (
        account TEXT NOT NULL, subject TEXT NOT NULL, value INTEGER NOT NULL, reached INTEGER NOT NULL,
        PRIMARY KEY (account, subject));
    CREATE TABLE IF NOT EXISTS saves (
        version INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL,
        written INTEGER NOT NULL);)";

constexpr std::int64_t avatarCount = 12;

// Expects id, name and avatar as the first three columns, in this order.
Accounts::Account accountIn(const Row& row) {
    return {std::get<std::string>(row[0]), std::get<std::string>(row[1]), std::get<std::string>(row[2])};
}

std::int64_t now() {
    return Calendar::get().utcNow().unixSeconds();
}

} // namespace

// Catches only what derives from std::exception; anything else passes through.
bool Accounts::attempt(const std::string& what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& problem) {
        PlatformLog::error("Game services cannot " + what + ": " + problem.what());
        return false;
    }
}

// If opening throws, the optional stays empty, and the next call opens again.
desktop::Database& Accounts::file() {
    return opened ? *opened : opened.emplace(path, schema);
}

std::optional<Accounts::Account> Accounts::find(const std::string& profile) {
    const auto rows = file().run("SELECT id, name, avatar FROM accounts WHERE profile = ?", {profile});
    return rows.empty() ? std::nullopt : std::optional(accountIn(rows[0]));
}

void Accounts::create(const std::string& profile) {
    // Opponents see the name, so the unnamed profile does not borrow the user's login.
    const std::string name = profile == "default" ? "Magpie" : profile;
    // count(*) gives one row even for an empty table, so the first account gets avatar 01, the
    // twelfth 12 and the thirteenth 01 again.
    file().run("INSERT OR IGNORE INTO accounts SELECT lower(hex(randomblob(12))), ?, ?,"
               " printf('avatars/%02d', count(*) % ? + 1) FROM accounts",
               {profile, name, avatarCount});
}

// The subject is tested in the join, not in a WHERE, which would drop the accounts without a
// record.
std::vector<Accounts::Entry> Accounts::standings(const std::string& subject) {
    std::vector<Entry> entries;
    for (const Row& row : file().run("SELECT id, name, avatar, CAST(ifnull(value, 0) AS INTEGER) AS best FROM accounts"
                                     " LEFT JOIN records ON account = id AND subject = ?"
                                     " ORDER BY best DESC, reached, accounts.rowid",
                                     {subject}))
        entries.push_back({accountIn(row), std::get<std::int64_t>(row[3])});
    return entries;
}

std::optional<std::int64_t> Accounts::value(const std::string& account, const std::string& subject) {
    const auto rows = file().run("SELECT value FROM records WHERE account = ? AND subject = ?", {account, subject});
    return rows.empty() ? std::nullopt : std::optional(std::get<std::int64_t>(rows[0][0]));
}

// An equal or lower value changes nothing, not even `reached`, so repeating a score does not cost
// the account its place among equals.
void Accounts::raise(const std::string& account, const std::string& subject, std::int64_t value) {
    file().run("INSERT INTO records VALUES (?1, ?2, ?3, ?4)"
               " ON CONFLICT DO UPDATE SET value = ?3, reached = ?4 WHERE value < ?3",
               {account, subject, value, now()});
}

// With 8 of 10 reached, adding 5 stores 10. At the limit the row is left alone, and `reached`
// keeps the time at which the limit was met.
void Accounts::add(const std::string& account, const std::string& subject, std::int64_t steps, std::int64_t limit) {
    file().run("INSERT INTO records VALUES (?1, ?2, min(?3, ?5), ?4)"
               " ON CONFLICT DO UPDATE SET value = min(value + ?3, ?5), reached = ?4 WHERE value < ?5",
               {account, subject, steps, now(), limit});
}

std::vector<Accounts::Version> Accounts::versions(const std::string& account, const std::string& name) {
    std::vector<Version> found;
    for (const Row& row :
         file().run("SELECT version, CAST(data AS BLOB) FROM saves WHERE account = ? AND name = ? ORDER BY version",
                    {account, name}))
        found.push_back({std::get<std::int64_t>(row[0]), std::get<std::string>(row[1])});
    return found;
}

// If two games both replace version 4, the first deletes it and adds 5; the second finds nothing
// to delete and adds 6. Both stay, which is the conflict that versions shows. Numbers start at 1,
// so replacing 0 only adds.
std::int64_t Accounts::write(const std::string& account, const std::string& name, const std::string& data,
                             std::int64_t replaced) {
    std::int64_t version = 0;
    file().transaction([&] {
        discard(replaced);
        const auto rows =
            file().run("INSERT INTO saves VALUES (NULL, ?, ?, ?, ?) RETURNING version", {account, name, data, now()});
        version = std::get<std::int64_t>(rows.at(0)[0]);
    });
    return version;
}

void Accounts::discard(std::int64_t version) {
    file().run("DELETE FROM saves WHERE version = ?", {version});
}

// Conflicting versions of a name count as one save, dated by the latest.
std::vector<Accounts::Save> Accounts::saves(const std::string& account, int most) {
    std::vector<Save> found;
    for (const Row& row : file().run("SELECT name, max(written) AS latest FROM saves WHERE account = ?"
                                     " GROUP BY name ORDER BY latest DESC LIMIT ?",
                                     {account, std::int64_t{most}}))
        found.push_back({std::get<std::string>(row[0]), std::get<std::int64_t>(row[1])});
    return found;
}

// Removes all versions under the name, conflicting ones too.
void Accounts::erase(const std::string& account, const std::string& name) {
    file().run("DELETE FROM saves WHERE account = ? AND name = ?", {account, name});
}

} // namespace local
