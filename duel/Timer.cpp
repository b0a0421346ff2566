/*
 * Counts a round down on a ring and, if the bot is switched on, runs a second delay that ends in
 * the bot's answer. acvtivateBotTimer sets the mode that Restart then reads, so it has to come
 * first.
 */
#include "duel/Timer.h"

#include "duel/DuelRules.h"
#include "duel/OnlineAnswerButtonAnimator.h"
#include "duel/OnlineGameEvent.h"
#include "duel/OnlineGameManager.h"

#include <algorithm>

using DuelRules::secondsToAnswer;

namespace {

constexpr float dotRadius = 82;

} // namespace

Timer::Timer(View view) : ring(*this, std::move(view), secondsToAnswer, dotRadius) {}

void Timer::onEnable() {
    acvtivateBotTimer(false);
    Restart();
    // Restart also sets the ring going, so it is halted again here.
    Stop();
}

void Timer::Restart() {
    ring.reset();
    if (bot_activate) {
        timeOutCoroutine.stop();
        timeOutCoroutine = startRoutine(answerTimeOut(OnlineGameManager::Instance->GetBotAnswerTime()));
    }
    Play();
}

void Timer::acvtivateBotTimer(bool value) {
    timeOutCoroutine.stop();
    bot_activate = value;
}

void Timer::update() {
    if (!pause && ring.step())
        End();
}

void Timer::End() {
    // A paused ring is not stepped, so the timeout is broadcast once.
    Stop();
    OnlineAnswerButtonAnimator::Instance->buttonInteractable(false);
    Bus::broadcast(OnlineGameEvent::ONLINE_GAME_TIMEOUT);
}

int Timer::getTime() const {
    return std::min(ring.secondShown(), secondsToAnswer);
}

int Timer::getBotTime() const {
    return ring.secondShown() <= secondsToAnswer ? secondsToAnswer - bot_time : secondsToAnswer;
}

Routine Timer::answerTimeOut(float time) {
    // Cut to whole seconds for getBotTime: a delay of 3.7 s costs the bot 3 points.
    bot_time = static_cast<int>(time);
    co_await RealSeconds(time);
    OnlineGameManager::Instance->BotAnswer();
}
