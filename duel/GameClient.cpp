/*
 * Runs each round of a duel as a small state machine. ONLINE_GAME_NEXT_QUESTION opens a round: the
 * master picks and sends the question, the other side shows it or waits for it. The player's reply
 * arrives over the bus, the opponent's from the room or from a bot, and both end in
 * CheckNextRound. When both are in, the round closes and ONLINE_GAME_ROUND_IS_OVER goes out; until
 * then a timer watches for silence.
 */
#include "duel/GameClient.h"

#include "duel/AnswersIconManager.h"
#include "duel/DuelRules.h"
#include "duel/OnlineGameEvent.h"
#include "duel/OnlineGameManager.h"
#include "duel/OnlineQuestionManager.h"
#include "foundation/PrefsController.h"
#include "platform/PlatformLog.h"
#include "platform/Strings.h"
#include "platform/engine/Random.h"

namespace {

void logDropped(const Rooms::Event& event, const char* why) {
    PlatformLog::warning(Strings::format("GameClient: dropped event {0}: {1}", int{event.code}, why));
}

} // namespace

void GameClient::awake() {
    Instance = this;
    listen(OnlineGameEvent::ONLINE_GAME_NEXT_QUESTION, &GameClient::OnNextQuestion);
    listen(OnlineGameEvent::ONLINE_GAME_TIMEOUT, &GameClient::timeOut);
    listen(OnlineGameEvent::ONLINE_PLAYER_CORRECT_ANSWER, &GameClient::sendCorrectAnswer);
    listen(OnlineGameEvent::ONLINE_PLAYER_WRONG_ANSWER, &GameClient::sendWrongAnswer);
}

void GameClient::OnNextQuestion() {
    view.OpponentTimeoutAnimation.setActive(false);
    isPlayerAnswer = false;
    isOpponentAnswer = false;

    if (Rooms::get().isMasterClient()) {
        phase = Phase::Answering;
        // Must come before the sending, which reads the question back from OnlineQuestionManager.
        OnlineQuestionManager::Instance->nextQuestionMaster();
        sendQuestionToPeer();
    } else if (const auto question = std::exchange(earlyQuestion, {})) {
        showQuestion(*question);
        // Only after showQuestion, which stops the silence timer that taking the reply starts
        // again.
        if (const auto reply = std::exchange(earlyReply, {}))
            takeOpponentReply(*reply);
    } else {
        // Without a question there is no countdown and no giving up, so a master who sends none counts as silent.
        phase = Phase::AwaitingQuestion;
        restartOpponentTimeOut();
    }
}

// With the phase back at BetweenRounds, a late reply to the abandoned round is dropped as not due.
void GameClient::abandonRound() {
    phase = Phase::BetweenRounds;
    earlyQuestion.reset();
    earlyReply.reset();
}

void GameClient::sendQuestionToPeer() const {
    Rooms::get().raiseEvent(DuelProtocol::write(OnlineQuestionManager::Instance->getQAArray()));
}

void GameClient::sendSmile(int value) const {
    Rooms::get().raiseEvent({DuelProtocol::Emoticon, {{"emoticon", value}}});
}

void GameClient::sendCorrectAnswer(int index) {
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_CORRECT);
    sendReply({.answer = index, .isCorrect = true, .score = OnlineGameManager::Instance->getPlayerRoundScore()});
}

void GameClient::sendWrongAnswer(int index) {
    PrefsController::increaseStastistic(PrefsOptions::DUEL_GAMES_WRONG);
    sendReply({.answer = index});
}

// An empty reply stands for no answer and a score of 0.
void GameClient::timeOut() {
    sendReply({});
}

void GameClient::sendReply(const DuelProtocol::Reply& reply) {
    if (reply.answer)
        AnswersIconManager::Instance->playerAnswer(reply.isCorrect, *reply.answer, reply.score);
    // The opponent's choice stays hidden until the player has replied. This covers an opponent who
    // was first; takeOpponentReply covers one who comes second.
    if (isOpponentAnswer)
        revealOpponentAnswer();
    isPlayerAnswer = true;
    // Sent before CheckNextRound, which may close the round and set its listeners going.
    Rooms::get().raiseEvent(DuelProtocol::write(reply));
    CheckNextRound();
}

void GameClient::OnEvent(const Rooms::Event& event) {
    // Emoticons and unknown codes are passed over without a log entry.
    if (event.code < DuelProtocol::Question || event.code > DuelProtocol::TimeOut)
        return;
    if (!OnlineGameManager::Instance->isDuelRunning())
        logDropped(event, "no duel is running");
    else if (event.code == DuelProtocol::Question)
        hearQuestion(event);
    else
        hearReply(event);
}

// Accepted only from the master's side of the exchange: shown at once if awaited, kept if it comes
// between rounds. A second question for the same round is dropped, so it cannot replace the first.
void GameClient::hearQuestion(const Rooms::Event& event) {
    const auto question = DuelProtocol::readQuestion(event);
    if (!question)
        logDropped(event, "it is malformed");
    else if (Rooms::get().isMasterClient())
        logDropped(event, "its sender is not the master");
    else if (phase == Phase::AwaitingQuestion)
        showQuestion(*question);
    else if (phase == Phase::BetweenRounds && !earlyQuestion)
        earlyQuestion = question;
    else
        logDropped(event, "the round has its question");
}

// A reply is due once per round while answering, or early once if the next question is already
// waiting. With the current level at 4, an early reply is judged as round 5, so the total may
// reach 15 × 5 = 75 instead of 60.
void GameClient::hearReply(const Rooms::Event& event) {
    const auto reply = DuelProtocol::readReply(event);
    const bool isDue = phase == Phase::Answering && !isOpponentAnswer;
    const bool isEarly = !isDue && earlyQuestion && !earlyReply;
    // An early answer belongs to the round that has not been counted yet.
    const int round = OnlineGameManager::Instance->getCurrentLevel() + (isEarly ? 1 : 0);
    if (!reply)
        logDropped(event, "it is malformed");
    else if (!isDue && !isEarly)
        logDropped(event, "no answer is due");
    else if (!DuelRules::isReachable(OnlineGameManager::Instance->getOpponentScore(), reply->score, reply->isCorrect,
                                     round))
        logDropped(event, "no play could score it");
    else if (isDue)
        takeOpponentReply(*reply);
    else
        earlyReply = reply;
}

// Ends the wait that OnNextQuestion began when the question had not yet come.
void GameClient::showQuestion(const DuelQuestion& question) {
    StopOpponentTimeOut();
    phase = Phase::Answering;
    OnlineQuestionManager::Instance->setQuestionToPeer(question);
}

void GameClient::setCorrectBotAnswer(int answerIndex, int score) {
    takeOpponentReply({.answer = answerIndex, .isCorrect = true, .score = score});
}

void GameClient::setWrongBotAnswer() {
    takeOpponentReply({.answer = findWrongIndex(OnlineQuestionManager::Instance->correct_answer_index)});
}

// Redraws until the position differs: for a correct index of 2 the result is 0, 1 or 3.
int GameClient::findWrongIndex(int correctIndex) {
    int index = correctIndex;
    while (index == correctIndex)
        index = Random::range(0, DuelRules::answerCount);
    return index;
}

void GameClient::takeOpponentReply(const DuelProtocol::Reply& reply) {
    opponentAnswerIndex = reply.answer;
    isOpponentAnswerCorrect = reply.isCorrect;
    // Comes before the reveal, which asks OnlineGameManager for the points of this round.
    OnlineGameManager::Instance->setOpponentScore(reply.score);
    if (isPlayerAnswer)
        revealOpponentAnswer();
    isOpponentAnswer = true;
    CheckNextRound();
}

void GameClient::revealOpponentAnswer() const {
    // After a time-out there is no position to mark.
    if (!opponentAnswerIndex)
        return;
    const int score = isOpponentAnswerCorrect ? OnlineGameManager::Instance->getOpponentScoreInOneRound() : 0;
    AnswersIconManager::Instance->opponentAnswer(isOpponentAnswerCorrect, *opponentAnswerIndex, score);
}

// Each reply that leaves the other one open starts the silence timer afresh.
void GameClient::CheckNextRound() {
    if (!isPlayerAnswer || !isOpponentAnswer)
        return restartOpponentTimeOut();
    StopOpponentTimeOut();
    // All state is settled before the broadcast, so nothing here overwrites what a listener sets
    // up for the next round.
    isPlayerAnswer = false;
    isOpponentAnswer = false;
    phase = Phase::BetweenRounds;
    Bus::broadcast(OnlineGameEvent::ONLINE_GAME_ROUND_IS_OVER);
}

void GameClient::StopOpponentTimeOut() {
    silenceWait.stop();
    // Stopping the routine between its two waits would otherwise leave the animation on screen.
    view.OpponentTimeoutAnimation.setActive(false);
}

void GameClient::restartOpponentTimeOut() {
    StopOpponentTimeOut();
    silenceWait = startRoutine(OpponentTimeout());
}

// After 15 quiet seconds the animation appears; 10 seconds later, 25 in all, the opponent is
// treated like one who has left the room.
Routine GameClient::OpponentTimeout() {
    co_await RealSeconds(15);
    view.OpponentTimeoutAnimation.setActive(true);
    co_await RealSeconds(10);
    view.OpponentTimeoutAnimation.setActive(false);
    Bus::broadcast(OnlineGameEvent::ONLINE_GAME_PLAYER_EXIT_ROOM);
}
