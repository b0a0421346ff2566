#pragma once

#include "platform/Notifications.h"
#include "platform/desktop/Database.h"

#include <optional>

namespace desktop {

/// One profile's scheduled notifications, in a file that the game and `corvantiske --notify` share. A failure is
/// logged, and reads as an empty schedule without permission.
class NotificationSchedule {
public:
    /// As much of a notification as a desktop shows.
    struct Entry {
        std::string title;
        std::string text;
        std::string icon;
        std::string launchData;
        DateTime fireTime;
        std::string channel;
        Notifications::Importance importance = Notifications::Importance::Default;
    };

    explicit NotificationSchedule(const std::string& dataDir) : path(dataDir + "/notifications.sqlite") {}

    bool exists() const;

    bool isPermitted();
    void permit();
    void setImportance(const std::string& channel, Notifications::Importance importance);

    /// Its id, or 0.
    int add(const Entry& entry);
    void remove(int id);
    void clear();

    std::optional<DateTime> nextFireTime();
    /// Removes all that is due, so that nobody else delivers it, and gives what is to be shown: nothing without the
    /// permission or on a silenced channel, and after a long absence only the latest few.
    std::vector<Entry> takeDue(DateTime now);

private:
    std::vector<Database::Row> run(const std::string& statement, const Database::Row& values = {});

    std::string path;
    std::optional<Database> file;
    /// The schedule is looked at all the time, and a lasting failure is worth one line in the log.
    bool failing = false;
};

} // namespace desktop
