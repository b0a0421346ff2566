/*
 * Serves sign-in, scores and achievements from the accounts on this machine. Both ways to sign in
 * go through enter, which sets `current`; the score and achievement calls take the account from
 * signedInId inside an Accounts::attempt. The work is done during the call, and only the answer is
 * posted to the main thread. Scores and achievement progress are both kept as a number for an
 * account and an id.
 */
#include "platform/local/LocalGameServices.h"

#include "platform/MainThread.h"
#include "platform/Pictures.h"
#include "platform/local/Accounts.h"
#include "platform/local/AchievementsScreen.h"
#include "platform/local/Catalogue.h"
#include "platform/local/LeaderboardsScreen.h"

namespace local {

// Asks the game services in use rather than an object of this class. The reference points into
// their player, so copy the id if it must outlast a change of player.
const std::string& LocalGameServices::signedInId() {
    const std::optional<Player>& player = GameServices::get().player();
    if (!player)
        throw std::runtime_error("nobody is signed in");
    return player->id;
}

// create comes before find, so that a first sign-in finds the account just made. The result is
// whether `current` is set, so it stays true after an earlier sign-in even if this attempt finds
// no account.
bool LocalGameServices::enter(bool mayCreate) {
    Accounts::attempt("sign in", [&] {
        if (mayCreate)
            Accounts::get().create(profile);
        if (const auto account = Accounts::get().find(profile))
            current = {account->id, account->name, Pictures::packagedAddress(account->avatar)};
    });
    return current.has_value();
}

void LocalGameServices::signInSilently(std::function<void(bool)> done) {
    // enter runs while the capture is built, before the post, so the task carries only its result.
    MainThread::post([done, success = enter(createsSilently)] { done(success); });
}

void LocalGameServices::signIn(std::function<void(SignInStatus)> done) {
    MainThread::post([done, success = enter(true)] { done(success ? SignInStatus::Success : SignInStatus::Failed); });
}

// A score that does not exist and a read that fails both arrive as an empty optional.
void LocalGameServices::loadScore(const std::string& leaderboard,
                                  std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> entry;
    Accounts::attempt("read " + leaderboard, [&] {
        if (const auto score = Accounts::get().value(signedInId(), leaderboard))
            entry = std::to_string(*score);
    });
    MainThread::post([done, entry] { done(entry); });
}

void LocalGameServices::reportScore(const std::string& leaderboard, std::int64_t score,
                                    std::function<void(bool)> done) {
    const bool success = Accounts::attempt("report to " + leaderboard, [&] {
        // The lookup serves as a check: an id that the deployment does not list throws before
        // raise is called.
        Accounts::get().raise(signedInId(), Catalogue::find(Catalogue::leaderboards(), leaderboard).id, score);
    });
    MainThread::post([done, success] { done(success); });
}

void LocalGameServices::unlock(const std::string& achievement) {
    Accounts::attempt("unlock " + achievement, [&] {
        // Unlocking means progress equal to the full step count, so an achievement of 10 steps is
        // raised to 10.
        Accounts::get().raise(signedInId(), achievement, Catalogue::find(Catalogue::achievements(), achievement).steps);
    });
}

void LocalGameServices::increment(const std::string& achievement, int steps) {
    Accounts::attempt("advance " + achievement, [&] {
        const int limit = Catalogue::find(Catalogue::achievements(), achievement).steps;
        Accounts::get().add(signedInId(), achievement, steps, limit);
    });
}

void LocalGameServices::showLeaderboards() {
    // Instance is set in the screen's awake, so that must have run before this call.
    LeaderboardsScreen::Instance->show();
}

void LocalGameServices::showAchievements() {
    AchievementsScreen::Instance->show();
}

} // namespace local
