#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// The player's account, with its leaderboards and achievements. Without a sign-in, all but the sign-ins fails.
class GameServices : public Service<GameServices> {
public:
    enum class SignInStatus { Success, Failed };

    struct Player {
        std::string id;
        std::string name;
        std::string imageUrl; ///< For `Pictures::download`.
    };

    /// Comes before a sign-in; safe to repeat.
    virtual void activate() = 0;
    virtual void signInSilently(std::function<void(bool success)> done) = 0;
    /// The player has asked for it.
    virtual void signIn(std::function<void(SignInStatus)> done) = 0;
    /// Nobody until a sign-in has succeeded.
    virtual const std::optional<Player>& player() const = 0;

    /// The player's own entry, as decimal text; nothing when there is none or it cannot be read.
    virtual void loadScore(const std::string& leaderboard, std::function<void(std::optional<std::string>)> done) = 0;
    /// A leaderboard keeps each player's best score.
    virtual void reportScore(const std::string& leaderboard, std::int64_t score,
                             std::function<void(bool success)> done) = 0;
    virtual void unlock(const std::string& achievement) = 0;
    virtual void increment(const std::string& achievement, int steps) = 0;

    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};
