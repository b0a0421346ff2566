#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace desktop {

/// An SQLite file that several processes may share. Whatever fails throws `Database::Error`.
class Database {
public:
    /// A string holds text or any other bytes.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    struct Error : std::runtime_error {
        Error(int code, const std::string& message) : runtime_error(message), code(code) {}
        int code;
    };

    /// Sharing takes room on the disk. Without any, the file can be opened only by locking everyone else out.
    enum class OnFullDisk { Fail, OpenAlone };

    /// Opens or creates the file and runs `schema`, statements that are safe to repeat. A damaged file is set aside
    /// under another name and reported, and an empty one takes its place.
    Database(const std::string& path, const std::string& schema, OnFullDisk onFullDisk = OnFullDisk::Fail);

    /// Runs one statement with a value for each of its `?`.
    std::vector<Row> run(const std::string& statement, const Row& values = {});
    /// Keeps all that `changes` does or, when it throws, none of it.
    void transaction(const std::function<void()>& changes);
    /// What is committed survives a crash of the game; after this it also survives one of the machine.
    void sync();

private:
    void open(const std::string& path, const std::string& schema, bool alone = false);
    void runScript(const std::string& statements);
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace desktop
