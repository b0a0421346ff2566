#pragma once

#include "platform/Rooms.h"

#include <array>

/// The question, the answers A to D in the order both players see them, and the correct position as "0" to "3".
using DuelQuestion = std::array<std::string, 6>;

/// What the two players of a duel say to each other. The readers give nothing for an event that breaks the format.
namespace DuelProtocol {

enum Code : std::uint8_t { Question = 1, CorrectAnswer, WrongAnswer, TimeOut, Emoticon };

struct Reply {
    /// The chosen position; none when the time ran out.
    std::optional<int> answer;
    bool isCorrect = false;
    int score = 0;
};

Rooms::Event write(const DuelQuestion& question);
Rooms::Event write(const Reply& reply);

/// Texts far longer than any screen could show are cut.
std::optional<DuelQuestion> readQuestion(const Rooms::Event& event);
std::optional<Reply> readReply(const Rooms::Event& event);

} // namespace DuelProtocol
