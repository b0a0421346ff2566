/*
 * Translates questions and replies to room events and back. Writers trust their input, while
 * readers check whatever arrives and return an empty optional when a field is missing or out of
 * range.
 */
#include "duel/DuelProtocol.h"

#include "duel/DuelRules.h"
#include "platform/Strings.h"

namespace {

// Same order as the entries of DuelQuestion, because both directions pair them by position.
constexpr std::array questionKeys{"question", "a1", "a2", "a3", "a4", "index"};
constexpr int longestText = 500;

bool isPosition(int value) {
    return value >= 0 && value < DuelRules::answerCount;
}

} // namespace

Rooms::Event DuelProtocol::write(const DuelQuestion& question) {
    Rooms::Event event{Question};
    for (std::size_t i = 0; i < question.size(); ++i)
        event.content[questionKeys[i]] = question[i];
    return event;
}

Rooms::Event DuelProtocol::write(const Reply& reply) {
    if (!reply.answer)
        return {TimeOut, {{"score", reply.score}}};
    return {reply.isCorrect ? CorrectAnswer : WrongAnswer, {{"answer", *reply.answer}, {"score", reply.score}}};
}

std::optional<DuelQuestion> DuelProtocol::readQuestion(const Rooms::Event& event) {
    DuelQuestion question;
    for (std::size_t i = 0; i < question.size(); ++i) {
        const auto text = event.text(questionKeys[i]);
        if (!text)
            return {};
        question[i] = Strings::substring(*text, 0, longestText);
    }
    const std::string& index = question.back();
    // Exactly one character from '0' to '3' passes, so "12", "4" and an empty text are refused.
    if (index.size() != 1 || !isPosition(index[0] - '0'))
        return {};
    return question;
}

std::optional<DuelProtocol::Reply> DuelProtocol::readReply(const Rooms::Event& event) {
    const auto score = event.integer("score");
    if (!score || *score < 0)
        return {};
    // A time-out carries no answer, so it returns before one is demanded.
    if (event.code == TimeOut)
        return Reply{.score = *score};

    const auto answer = event.integer("answer");
    if (!answer || !isPosition(*answer))
        return {};
    // Any code other than CorrectAnswer counts as wrong here; the caller must already have
    // narrowed the codes.
    return Reply{.answer = answer, .isCorrect = event.code == CorrectAnswer, .score = *score};
}
