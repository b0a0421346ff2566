#pragma once

#include "platform/GameServices.h"

namespace local {

/// Game services on this machine's `Accounts`: one account for each profile.
class LocalGameServices : public GameServices {
public:
    /// Unless it `createsSilently`, a profile gets its account only when the player asks to sign in.
    LocalGameServices(std::string profile, bool createsSilently)
        : profile(std::move(profile)), createsSilently(createsSilently) {}

    /// The id of whoever is signed in to the game services that serve now. Throws when nobody is.
    static const std::string& signedInId();

    void activate() override {}
    void signInSilently(std::function<void(bool)> done) override;
    void signIn(std::function<void(SignInStatus)> done) override;
    const std::optional<Player>& player() const override { return current; }

    void loadScore(const std::string& leaderboard, std::function<void(std::optional<std::string>)> done) override;
    void reportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) override;
    void unlock(const std::string& achievement) override;
    void increment(const std::string& achievement, int steps) override;

    void showLeaderboards() override;
    void showAchievements() override;

private:
    bool enter(bool mayCreate);

    std::string profile;
    bool createsSilently;
    std::optional<Player> current;
};

} // namespace local
