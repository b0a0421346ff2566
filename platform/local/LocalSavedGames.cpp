/*
 * Keeps saved games as numbered versions in the local accounts and settles rival versions when a
 * game is opened. open leaves one version and gives its number, read fetches the data and notes
 * the number in `knownVersions`, and commit passes that number on to say which version the write
 * may replace. A commit without an earlier read or write in this run passes 0. The local attempt
 * helper turns the outcome of each into a status.
 */
#include "platform/local/LocalSavedGames.h"

#include "platform/MainThread.h"
#include "platform/local/Accounts.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/SavedGamePicker.h"

namespace local {
namespace {

using Status = SavedGames::Status;

// A missing player is told apart before any work starts; a failure during the work becomes
// InternalError.
Status attempt(const std::string& what, const std::function<void(const std::string& account)>& work) {
    if (!GameServices::get().player())
        return Status::AuthenticationError;
    const bool done = Accounts::attempt(what + " the saved game", [&] { work(LocalGameServices::signedInId()); });
    return done ? Status::Success : Status::InternalError;
}

/// Has the versions compete, oldest first, and gives the number of the one that is left; 0 when there is none.
std::int64_t settle(const std::string& account, const std::string& name, const SavedGames::OnConflict& onConflict) {
    std::optional<Accounts::Version> kept;
    for (Accounts::Version& rival : Accounts::get().versions(account, name)) {
        if (kept) {
            // Starts as the kept version, so a handler that chooses nothing keeps the older one.
            // The choice must be made during the call, because `winner` is a local variable
            // captured by reference.
            std::int64_t winner = kept->number;
            onConflict([&](const SavedGames::Game& chosen) { winner = chosen.version; }, {name, kept->number},
                       kept->data, {name, rival.number}, rival.data);
            // After the swap `rival` is the loser whichever side won, so the discard below fits
            // both cases. With versions 3, 5 and 8, if 5 wins twice, first 3 and then 8 is
            // discarded and 5 is returned.
            if (winner == rival.number)
                std::swap(*kept, rival);
            Accounts::get().discard(rival.number);
        } else {
            kept = rival;
        }
    }
    return kept ? kept->number : 0;
}

} // namespace

void LocalSavedGames::open(const std::string& name, OnConflict onConflict, OnGame done) {
    // Unlike read and commit, the whole of the work is posted here, so the conflict handler also
    // runs in that task.
    MainThread::post([=] {
        Game game{name};
        const Status status =
            attempt("open", [&](const std::string& account) { game.version = settle(account, name, onConflict); });
        done(status, game);
    });
}

// A game without versions still gives Success, with empty data, and its known number stays as it
// was.
void LocalSavedGames::read(const Game& game, std::function<void(Status, const std::string&)> done) {
    std::string data;
    const Status status = attempt("read", [&](const std::string& account) {
        // The opened version is the oldest, unless another game has replaced it since.
        if (const auto versions = Accounts::get().versions(account, game.name); !versions.empty()) {
            data = versions.front().data;
            knownVersions[game.name] = versions.front().number;
        }
    });
    MainThread::post([=] { done(status, data); });
}

void LocalSavedGames::commit(const Game& game, const std::string& data, OnGame done) {
    // A reference into the map, so the number that write returns is remembered for the next
    // commit. A write that throws never reaches the assignment and leaves the old number.
    std::int64_t& known = knownVersions[game.name];
    const Status status = attempt(
        "write", [&](const std::string& account) { known = Accounts::get().write(account, game.name, data, known); });
    MainThread::post([done, status, written = Game{game.name, known}] { done(status, written); });
}

void LocalSavedGames::showPicker(const Picker& picker, OnGame done) {
    SavedGamePicker::Instance->show(picker, std::move(done));
}

} // namespace local
