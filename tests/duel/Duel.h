#pragma once

#include "tests/support/Game.h"

/// A game on the duel menu, connected, with the test as the other player.
class Duel : public Game {
public:
    explicit Duel(const GameSetup& setup = {});

    /// Searches until a bot comes.
    Duel& meetBot();
    /// The game opens the room, and so draws the questions.
    Duel& meetAsMaster(const std::string& name = "Nora", const Rooms::Properties& properties = {});
    /// The test is in the room first, and has to send the questions.
    Duel& meetAsGuest(const std::string& name = "Nora", const Rooms::Properties& properties = {});

    Duel& waitForAnswers();
    /// Taps a correct or a wrong answer as soon as it can be tapped.
    Duel& answer(bool correctly);
    /// As the master: both answer, the game at once, and the round ends. No points are a wrong answer.
    Duel& playRound(bool correctly, int peerPoints);
    Duel& playRounds(int count, bool correctly, int peerPoints);

    /// One whose correct answer is C.
    static Rooms::Event question(const std::string& text);
    /// "wins:losses", as they are stored.
    std::string record() const;
    /// The names of the answer icons on the screen, such as "1.player".
    std::vector<std::string> icons();
};
