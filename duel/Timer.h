#pragma once

#include "platform/engine/Component.h"
#include "quiz/CountdownRing.h"

/// The countdown of a duel round, which also times the bot. Points are the whole seconds left at the click.
class Timer : public Manager<Timer> {
public:
    using View = CountdownRing::View;

    explicit Timer(View view);

    void Restart();
    void Play() { pause = false; }
    void Stop() { pause = true; }
    /// Whether a restart starts the bot's delay too. Ends a delay that is running.
    void acvtivateBotTimer(bool value);

    /// The points of a correct answer now.
    int getTime() const;
    /// The points of the bot's answer, if it is correct.
    int getBotTime() const;

private:
    void awake() override { Instance = this; }
    void onEnable() override;
    void update() override;

    void End();
    Routine answerTimeOut(float time);

    CountdownRing ring;
    bool pause = true;
    bool bot_activate = false;
    /// The whole seconds of the bot's delay.
    int bot_time = 3;
    RoutineHandle timeOutCoroutine;
};
