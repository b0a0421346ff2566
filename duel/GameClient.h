#pragma once

#include "duel/DuelProtocol.h"
#include "platform/engine/Component.h"

/// The referee of a round, and the only one who talks to the other player. A bot's answers enter here too.
class GameClient : public Manager<GameClient>, private Rooms::Listener {
public:
    struct View {
        Node OpponentTimeoutAnimation;
    };

    explicit GameClient(View view) : view(std::move(view)) {}

    void setCorrectBotAnswer(int answerIndex, int score);
    void setWrongBotAnswer();
    void sendSmile(int value) const;

    void StopOpponentTimeOut();
    /// Forgets the round in progress, and what has arrived for the next.
    void abandonRound();

    static int findWrongIndex(int correctIndex);

private:
    enum class Phase { BetweenRounds, AwaitingQuestion, Answering };

    void awake() override;
    void onEnable() override { Rooms::get().addListener(*this); }
    void onDisable() override { Rooms::get().removeListener(*this); }
    void onEvent(const Rooms::Event& event) override { OnEvent(event); }

    void OnNextQuestion();
    void sendQuestionToPeer() const;
    void sendCorrectAnswer(int index);
    void sendWrongAnswer(int index);
    void timeOut();
    void sendReply(const DuelProtocol::Reply& reply);

    void OnEvent(const Rooms::Event& event);
    void hearQuestion(const Rooms::Event& event);
    void hearReply(const Rooms::Event& event);
    void showQuestion(const DuelQuestion& question);
    void takeOpponentReply(const DuelProtocol::Reply& reply);

    void CheckNextRound();
    void revealOpponentAnswer() const;
    void restartOpponentTimeOut();
    Routine OpponentTimeout();

    View view;
    Phase phase = Phase::BetweenRounds;
    bool isPlayerAnswer = false;
    bool isOpponentAnswer = false;
    bool isOpponentAnswerCorrect = false;
    /// None when the opponent's time ran out.
    std::optional<int> opponentAnswerIndex;
    RoutineHandle silenceWait;

    /// The two clocks never agree exactly: what the master sends ahead of ours waits here for its round.
    std::optional<DuelQuestion> earlyQuestion;
    std::optional<DuelProtocol::Reply> earlyReply;
};
