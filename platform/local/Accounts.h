#pragma once

#include "platform/Service.h"
#include "platform/desktop/Database.h"

#include <optional>

namespace local {

/// The accounts of a machine's profiles, with their scores, achievements and saved games, in one SQLite file that
/// running games share. Whatever fails throws.
class Accounts : public Service<Accounts> {
public:
    struct Account {
        std::string id;
        std::string name;
        std::string avatar; ///< A packaged picture's name.
    };
    /// A score on a leaderboard, or the steps taken towards an achievement.
    struct Entry {
        Account account;
        std::int64_t value = 0;
    };
    struct Version {
        std::int64_t number = 0;
        std::string data;
    };
    struct Save {
        std::string name;
        std::int64_t unixSeconds = 0;
    };

    explicit Accounts(std::string path) : path(std::move(path)) {}

    /// Runs `work`. When that throws, logs what could not be done and gives false.
    static bool attempt(const std::string& what, const std::function<void()>& work);

    std::optional<Account> find(const std::string& profile);
    /// Keeps the account that the profile has already.
    void create(const std::string& profile);

    /// Every account with its value for a leaderboard or achievement, 0 where it has none. Highest first, and of
    /// equal ones the first to get there.
    std::vector<Entry> standings(const std::string& subject);
    std::optional<std::int64_t> value(const std::string& account, const std::string& subject);
    /// Keeps the higher of the old value and the new.
    void raise(const std::string& account, const std::string& subject, std::int64_t value);
    void add(const std::string& account, const std::string& subject, std::int64_t steps, std::int64_t limit);

    /// Oldest first. More than one is a conflict.
    std::vector<Version> versions(const std::string& account, const std::string& name);
    /// Adds a version in place of `replaced`, if that is still there, and gives its number.
    std::int64_t write(const std::string& account, const std::string& name, const std::string& data,
                       std::int64_t replaced);
    void discard(std::int64_t version);
    /// Latest first.
    std::vector<Save> saves(const std::string& account, int most);
    void erase(const std::string& account, const std::string& name);

private:
    /// Opened on first use, and tried again after a failure.
    desktop::Database& file();

    std::string path;
    std::optional<desktop::Database> opened;
};

} // namespace local
