/*
 * Counts down the time for an answer: each frame steps the ring unless paused, and the step that
 * finishes it ends the countdown and broadcasts TIME_OUT.
 */
#include "quiz/GameTimer.h"

#include "foundation/SettingsManager.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"

namespace {

constexpr int secondsToAnswer = 30;
constexpr float ringRadius = 75;

bool isOn() {
    return SettingsManager::Instance->GameWithTimer;
}

} // namespace

GameTimer::GameTimer(View view) : ring(*this, std::move(view), secondsToAnswer, ringRadius) {}

void GameTimer::Reset() {
    if (isOn())
        ring.reset();
    else
        GameManager::Instance->SetActiveTimer(false);
    Pause();
}

void GameTimer::Play() {
    if (isOn())
        pause = false;
}

void GameTimer::Pause() {
    if (isOn())
        pause = true;
}

void GameTimer::Restart() {
    if (!isOn())
        return;
    Reset();
    Play();
}

void GameTimer::End() {
    if (!isOn())
        return;
    // Pausing comes before the broadcast, so a listener that restarts the timer is not paused
    // again afterwards.
    Pause();
    Bus::broadcast(GameEvent::TIME_OUT);
}

void GameTimer::update() {
    if (!pause && isOn() && ring.step())
        End();
}
