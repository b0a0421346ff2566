#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// Saved games in the account of the player who is signed in to `GameServices`.
class SavedGames : public Service<SavedGames> {
public:
    enum class Status { Success, AuthenticationError, InternalError };
    using Bytes = std::optional<std::string>;

    /// One version of a saved game.
    struct Game {
        std::string name;
        std::int64_t version = 0;
    };
    /// Takes the version that is to stay. It must be called before the conflict's callback returns.
    using Resolver = std::function<void(const Game& chosen)>;
    using OnConflict = std::function<void(const Resolver&, const Game& original, const Bytes& originalData,
                                          const Game& unmerged, const Bytes& unmergedData)>;
    using OnGame = std::function<void(Status, const Game&)>;

    struct Picker {
        std::string title;
        int maxListed = 0;
        bool allowsDeleting = false;
    };

    static const char* nameOf(Status status) {
        return status == Status::Success         ? "Success"
               : status == Status::InternalError ? "InternalError"
                                                 : "AuthenticationError";
    }

    /// A saved game that does not exist opens empty. When two devices have written it, `onConflict` comes first.
    virtual void open(const std::string& name, OnConflict onConflict, OnGame done) = 0;
    virtual void read(const Game& game, std::function<void(Status, const std::string& data)> done) = 0;
    virtual void commit(const Game& game, const std::string& data, OnGame done) = 0;
    /// `done` comes only when the player picks one.
    virtual void showPicker(const Picker& picker, OnGame done) = 0;
};
