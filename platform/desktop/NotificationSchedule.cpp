/*
 * Keeps notifications, channel importances and the permission in an SQLite file that the first
 * statement opens. Each statement goes through run, which turns a database error into an empty
 * result, so the other methods need no error handling and read no rows as nothing there. add fills
 * the table, nextFireTime tells when something falls due, and takeDue removes it and hands it
 * over.
 */
#include "platform/desktop/NotificationSchedule.h"

#include "platform/PlatformLog.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace desktop {
namespace {

// Fire times are what the wall clock shows, in seconds.
constexpr char schema[] = R"(
    CREATE TABLE IF NOT EXISTS permission (granted INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS channels (id TEXT PRIMARY KEY, importance INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS notifications (
        id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, text TEXT NOT NULL, icon TEXT NOT NULL,
        launch_data TEXT NOT NULL, fire_time INTEGER NOT NULL, channel TEXT NOT NULL);)";

constexpr std::size_t mostAtOnce = 3;

// Anything but an integer, NULL included, reads as 0. takeDue relies on this to pass over rows
// that have no importance.
std::int64_t numberIn(const Database::Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : 0;
}

std::string textIn(const Database::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

} // namespace

std::vector<Database::Row> NotificationSchedule::run(const std::string& statement, const Database::Row& values) {
    try {
        // If opening throws, file stays empty and the next statement tries again.
        auto rows = (file ? *file : file.emplace(path, schema)).run(statement, values);
        failing = false;
        return rows;
    } catch (const Database::Error& problem) {
        // Only the first of several failures in a row is logged, and a success starts afresh:
        // fail, fail, success, fail gives two lines.
        if (!std::exchange(failing, true))
            PlatformLog::error(std::string("Cannot use the schedule of notifications: ") + problem.what());
        return {};
    }
}

bool NotificationSchedule::exists() const {
    // With the error code, a path that cannot be examined gives false instead of an exception.
    // This does not open the database, as the other methods do.
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
}

bool NotificationSchedule::isPermitted() {
    return !run("SELECT 1 FROM permission").empty();
}

void NotificationSchedule::permit() {
    // The fixed primary key keeps the table at one row, however often permission is given.
    run("INSERT OR IGNORE INTO permission VALUES (1)");
}

void NotificationSchedule::setImportance(const std::string& channel, Notifications::Importance importance) {
    // The WHERE leaves the row untouched when the importance is the same, so repeated calls change
    // nothing.
    run("INSERT INTO channels VALUES (?1, ?2) ON CONFLICT DO UPDATE SET importance = ?2 WHERE importance != ?2",
        {channel, static_cast<std::int64_t>(importance)});
}

int NotificationSchedule::add(const Entry& entry) {
    // NULL lets SQLite choose the id. AUTOINCREMENT does not give out an id again, even after
    // clear, so an old id cannot remove a newer notification. Ids start at 1, which leaves 0 free
    // for failure.
    const auto rows =
        run("INSERT INTO notifications VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING id",
            {entry.title, entry.text, entry.icon, entry.launchData, entry.fireTime.unixSeconds(), entry.channel});
    return rows.empty() ? 0 : static_cast<int>(numberIn(rows[0][0]));
}

void NotificationSchedule::remove(int id) {
    run("DELETE FROM notifications WHERE id = ?", {std::int64_t{id}});
}

void NotificationSchedule::clear() {
    run("DELETE FROM notifications");
}

std::optional<DateTime> NotificationSchedule::nextFireTime() {
    const auto rows = run("SELECT fire_time FROM notifications ORDER BY fire_time LIMIT 1");
    return rows.empty() ? std::nullopt : std::optional(DateTime::fromUnixSeconds(numberIn(rows[0][0])));
}

std::vector<NotificationSchedule::Entry> NotificationSchedule::takeDue(DateTime now) {
    std::vector<Entry> due;
    // Reading and deleting are one statement, so two processes cannot both take a row. The
    // subquery joins channels with permission and gives NULL when the channel is unknown or the
    // permission table is empty; such rows are deleted but not returned to the caller.
    for (const Database::Row& row : run("DELETE FROM notifications WHERE fire_time <= ?"
                                        " RETURNING title, text, icon, launch_data, fire_time, channel,"
                                        " (SELECT importance FROM channels, permission WHERE channels.id = channel)",
                                        {now.unixSeconds()}))
        if (const std::int64_t importance = numberIn(row[6]))
            due.push_back({textIn(row[0]), textIn(row[1]), textIn(row[2]), textIn(row[3]),
                           DateTime::fromUnixSeconds(numberIn(row[4])), textIn(row[5]),
                           static_cast<Notifications::Importance>(importance)});
    // RETURNING promises no order, and the cut below takes from the front, so the oldest must
    // stand there. Of 5 due, 5 - 3 = 2 are dropped and the latest 3 stay; of 2 due, none is
    // dropped.
    std::ranges::stable_sort(due, {}, &Entry::fireTime);
    due.erase(due.begin(), due.end() - static_cast<std::ptrdiff_t>(std::min(due.size(), mostAtOnce)));
    return due;
}

} // namespace desktop
