/*
 * Plays duels through the game's own buttons while `rooms` stands in for the other player. The
 * methods that meet an opponent start from the duel menu and return once the opponent or the room
 * is there. A round then waits for the answers, taps one and lets the peer raise its own. These
 * steps return the duel, so that tests can chain them.
 */
#include "tests/duel/Duel.h"

#include "duel/OnlineQuestionManager.h"
#include "foundation/PrefsController.h"

Duel::Duel(const GameSetup& setup) : Game(setup) {
    tap("menu.duel").waitFor("duel_menu.play");
}

Duel& Duel::meetBot() {
    tap("duel_menu.play").waitUntil([&] { return isShown("duel.opponent"); });
    return *this;
}

Duel& Duel::meetAsMaster(const std::string& name, const Rooms::Properties& properties) {
    tap("duel_menu.play").waitUntil([&] { return rooms.isInRoom(); });
    rooms.peerEnters(name, properties);
    frame();
    return *this;
}

Duel& Duel::meetAsGuest(const std::string& name, const Rooms::Properties& properties) {
    // The peer has to be in its room before the tap, as the search is to find that room.
    rooms.peerWaits(name, properties);
    tap("duel_menu.play").waitUntil([&] { return rooms.isInRoom(); });
    return *this;
}

Duel& Duel::waitForAnswers() {
    waitFor("duel.answer.0");
    return *this;
}

Duel& Duel::answer(bool correctly) {
    waitForAnswers();
    const int correct = OnlineQuestionManager::Instance->correct_answer_index;
    // A wrong answer is the one after the correct one, and wraps round to stay on a button: 3
    // gives (3 + 1) % 4 = 0.
    tap("duel.answer." + std::to_string(correctly ? correct : (correct + 1) % 4));
    return *this;
}

Duel& Duel::playRound(bool correctly, int peerPoints) {
    answer(correctly);
    rooms.peerRaises({static_cast<std::uint8_t>(peerPoints > 0 ? 2 : 3), {{"answer", 0}, {"score", peerPoints}}});
    // Counted after the peer's answer, so only an event that arrives later ends the wait.
    const std::size_t sent = rooms.peerEvents.size();
    waitUntil([&] { return rooms.peerEvents.size() > sent; });
    return *this;
}

Duel& Duel::playRounds(int count, bool correctly, int peerPoints) {
    for (int round = 0; round < count; ++round)
        playRound(correctly, peerPoints);
    return *this;
}

Rooms::Event Duel::question(const std::string& text) {
    // The index counts from zero, so "2" is a3.
    return {1, {{"question", text}, {"a1", "One"}, {"a2", "Two"}, {"a3", "Three"}, {"a4", "Four"}, {"index", "2"}}};
}

std::string Duel::record() const {
    return PrefsController::getStastisticString("DUEL_GAMES_WINS") + ":" +
           PrefsController::getStastisticString("DUEL_GAMES_LOSE");
}

std::vector<std::string> Duel::icons() {
    std::vector<std::string> shown;
    for (const char* position : {"0", "1", "2", "3"})
        for (const char* who : {".player", ".opponent"})
            if (const std::string name = std::string(position) + who; isShown("duel.icons." + name + ".icon"))
                shown.push_back(name);
    return shown;
}
