/*
 * Works out from the reported events what the player should have won and compares that with the
 * game's own figure. check() books the new events first and compares afterwards, so a prize has to
 * be stored by the check that sees its event. The winnings are followed from their value at
 * construction, the gems from one check to the next.
 */
#include "tools/monkey/Auditor.h"

#include "foundation/PrefsController.h"
#include "platform/Strings.h"
#include "platform/engine/Faults.h"
#include "progression/CurrencyManager.h"
#include "quiz/GameVariables.h"

namespace {

template <class... Values>
void require(bool holds, const char* complaint, const Values&... values) {
    if (!holds)
        throw std::runtime_error(Strings::format(complaint, values...));
}

bool isUp(const char* screen) {
    return Scene::get().node(screen).activeInHierarchy();
}

// A result other than "win" and "lost" gets the exit prize.
std::int64_t prizeFor(const std::string& result, int level) {
    if (result == "win")
        return GameVariables::topPrize;
    return result == "lost" ? GameVariables::GetLosePrizeInt(level) : GameVariables::GetExitPrizeInt(level);
}

} // namespace

Auditor::Auditor(Game& game, std::map<std::string, int>& seen)
    : game(game), seen(seen), winnings(PrefsController::getTotalMoneyWin()) {}

void Auditor::check() {
    if (!Faults::reported().empty())
        throw std::runtime_error("Exception: " + Faults::reported().front());
    // Emptying the list as it is read keeps an event from being booked twice.
    for (const auto& [event, parameters] : std::exchange(game.analytics.events, {}))
        book(event, parameters);

    const std::int64_t stored = PrefsController::getTotalMoneyWin();
    // A bonus may be paid later than its event, but in one piece: until then the sum without it
    // must hold.
    if (stored == winnings + bonusDue)
        winnings += std::exchange(bonusDue, 0);
    require(stored == winnings, "The winnings are {0}, but the games have paid {1}", stored, winnings);
    checkGems();
    require(!isUp("game") || !isUp("duel"), "A game and a duel are running at once");
}

void Auditor::book(const std::string& event, const FakeAnalytics::Parameters& parameters) {
    const auto result = parameters.find("result");
    const std::string* outcome = result == parameters.end() ? nullptr : std::get_if<std::string>(&result->second);
    ++seen[outcome ? event + " " + *outcome : event];

    if (event == "game_end") {
        const int played = PrefsController::getStastisticValue(PrefsOptions::GAMES_PLAYED);
        // The count of games played must have moved since the last game_end; the initial -1 lets
        // the first one through.
        require(std::exchange(lastGameEnded, played) != played, "One game has ended twice");
        lastPrize = prizeFor(*outcome, static_cast<int>(std::get<std::int64_t>(parameters.at("level"))));
        winnings += lastPrize;
    } else if (event == "prize_bonus") {
        const int multiplier = Strings::parseInt(std::get<std::string>(parameters.at("bonus"))).value_or(1);
        // The prize itself is in winnings already: 1000 with a bonus of "3" leaves 2000 due. With
        // lastPrize set to 0, a second bonus for the same game adds nothing.
        bonusDue += std::exchange(lastPrize, 0) * (multiplier - 1);
    }
}

void Auditor::checkGems() {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    require(wallet.gemsCount >= 0 && KeyValueStore::get().getInt(CurrencyManager::GEMS_KEY) >= 0, "Gems are negative");
    // The wallet stops at zero, which would hide a purchase that it could not pay for.
    const int spent = wallet.GetUserUsedGems() - std::exchange(gemsSpent, wallet.GetUserUsedGems());
    // gems is still the balance of the last check: with 20 then, and a used count that goes from
    // 50 to 80, the 30 spent are too many.
    require(spent <= gems, "{0} gems were spent out of {1}", spent, gems);
    gems = wallet.gemsCount;
}

void Auditor::checkSettled() const {
    require(bonusDue == 0, "A bonus of {0} was drawn and never paid", bonusDue);
    require(!game.log.contains("Save Data Error!"), "The shop has sold more than the winnings pay for");
    for (const char* screen : {"game", "duel"})
        require(!isUp(screen), "The menu takes taps while \"{0}\" is running", screen);
}

void Auditor::noteRestart() {
    // winnings stays, so the next check expects the stored sum without the bonus.
    bonusDue = 0;
}
