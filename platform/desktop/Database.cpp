/*
 * Wraps one SQLite connection and turns SQLite's result codes into exceptions. The constructor
 * opens the file, checks it and runs the schema, and picks its answer to a failure by the code: a
 * second try alone, a fresh file, or an error. After that, run() takes one statement with values
 * and runScript() a text of several without. Both pass their results through check(). Changes made
 * inside transaction() must go through the same object, because the transaction belongs to its
 * connection.
 */
#include "platform/desktop/Database.h"

#include "platform/PlatformLog.h"

#include <filesystem>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace desktop {
namespace {

// How long a statement waits for a lock that another process holds before it fails with
// SQLITE_BUSY.
constexpr int busyTimeoutMs = 2000;

int bindValue(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *real);
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the value must
    // outlive the steps; run() holds its values until it returns.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, position);
}

Database::Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // Text and blobs are both read by length, so zero bytes inside them survive. An empty blob
        // comes as a null pointer with length 0, which makes an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

/// Gives the file, with its journal, a name that no earlier damaged one has.
std::string setAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // The first is "x.damaged", the next "x.damaged-2", then "x.damaged-3".
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path + ".damaged-" + std::to_string(number);
    // The journal goes along, because SQLite would otherwise find it beside the new file of the
    // old name. One that does not exist only sets `error`, which is ignored.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::rename(path + suffix, aside + suffix, error);
    return aside;
}

} // namespace

Database::Database(const std::string& path, const std::string& schema, OnFullDisk onFullDisk)
    : connection(nullptr, sqlite3_close) {
    try {
        open(path, schema);
    } catch (const Error& error) {
        if (onFullDisk == OnFullDisk::OpenAlone && (error.code == SQLITE_IOERR || error.code == SQLITE_FULL)) {
            PlatformLog::error("The disk with " + path + " seems to be full: " + error.what());
            connection.reset();
            open(path, schema, true);
            return;
        }
        // SQLITE_ERROR here is a file of an unknown format, or one whose tables the schema does not fit.
        if (error.code != SQLITE_CORRUPT && error.code != SQLITE_NOTADB && error.code != SQLITE_ERROR)
            throw Error(error.code, "Cannot open " + path + ": " + error.what());
        // Closed before the renaming, since closing may still write to the file and delete its
        // journal under the old names.
        connection.reset();
        PlatformLog::error(path + " is damaged (" + error.what() + ") and was set aside as " + setAside(path));
        open(path, schema);
    }
}

void Database::open(const std::string& path, const std::string& schema, bool alone) {
    // Not looked at: when the folder is missing, sqlite3_open fails and gives the cause.
    std::error_code reportedByOpening;
    fs::create_directories(fs::path(path).parent_path(), reportedByOpening);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, because even a failed opening usually yields a handle, which holds
    // the message and must be closed.
    connection.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    // Must come before the first read. In this mode SQLite keeps the journal's index in memory and
    // needs no -shm file, for which a full disk has no room.
    if (alone)
        runScript("PRAGMA locking_mode = EXCLUSIVE");
    // A sound file answers with the single row "ok"; the 1 stops the search at the first problem.
    // The code thrown here makes the constructor set the file aside.
    if (run("PRAGMA quick_check(1)") != std::vector<Row>{Row{"ok"}})
        throw Error(SQLITE_CORRUPT, "it failed the integrity check");
    runScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;" + schema);
}

std::vector<Database::Row> Database::run(const std::string& statement, const Row& values) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection.get(), statement.c_str(), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    // Parameters count from 1, columns below from 0: of the values {7, "a"}, 7 goes to the first
    // `?` and "a" to the second.
    for (int position = 1; const Value& value : values)
        check(bindValue(prepared, position++, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(readColumn(prepared, column));
    }
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& changes) {
    // Takes the write lock at once, so that waiting for another writer happens here and not
    // halfway through the changes. It stands outside the try, as a failed BEGIN leaves nothing to
    // roll back.
    runScript("BEGIN IMMEDIATE");
    try {
        changes();
        runScript("COMMIT");
    } catch (...) {
        // Unchecked, because after some failures SQLite has rolled back by itself.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::sync() {
    // With synchronous = NORMAL a commit does not wait for the disk; a checkpoint syncs the
    // journal before it copies pages into the main file.
    check(sqlite3_wal_checkpoint(connection.get(), nullptr));
}

void Database::runScript(const std::string& statements) {
    check(sqlite3_exec(connection.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

void Database::check(int result) const {
    // SQLITE_DONE is how the last step in run() reports success.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw Error(result, sqlite3_errmsg(connection.get()));
}

} // namespace desktop
