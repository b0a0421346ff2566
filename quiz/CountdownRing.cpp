/*
 * Counts down by frame time and shows the rest as a number, a shrinking arc and a dot at the arc's
 * end. reset() prepares a run, then step() is called once a frame until it returns true. The
 * number, colours, sounds and pulse change only when the whole second changes, while the arc and
 * its dot move each frame.
 */
#include "quiz/CountdownRing.h"

#include "foundation/AudioManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace {

constexpr int warningSecond = 6;
constexpr int firstTickingSecond = 3;
constexpr float fullTurn = 6.28f;

// Takes 0.2 + 3 * 0.04 = 0.32 seconds, so a pulse ends before the next second starts another.
Routine pop(Node timer) {
    co_await Seconds(0.2);
    timer.setScale(1.05f);
    co_await Seconds(0.04);
    timer.setScale(1.1f);
    co_await Seconds(0.04);
    timer.setScale(1.05f);
    co_await Seconds(0.04);
    timer.setScale(1);
}

} // namespace

// The extra second makes cutting off the fraction work: for 30 seconds currentSec starts at 31,
// the first frames show 30, and 0 comes up once currentSec falls below 1, after 30 seconds. The
// members start and currentSec must stay declared in this order, as the second is made from the
// first.
CountdownRing::CountdownRing(Component& owner, View view, int seconds, float radius)
    : owner(owner), view(std::move(view)), start(seconds + 1), radius(radius), currentSec(static_cast<float>(start)),
      lastTimeChange(start) {}

void CountdownRing::reset() {
    currentSec = static_cast<float>(start);
    lastTimeChange = start;
    // Hiding the timer may have cut a pulse short.
    owner.node().setScale(1);
    view.dot_begin.setActive(true);
    view.dot_end.setActive(true);
    view.text.setColor(view.text_default_color);
    view.text.setText(std::to_string(start - 1));
    setRingColor(view.default_color);
    setFill(1);
}

bool CountdownRing::step() {
    currentSec -= Time::delta();
    setFill((currentSec - 1) / static_cast<float>(start));
    const int second = static_cast<int>(currentSec);
    if (second == lastTimeChange)
        return false;

    lastTimeChange = second;
    view.text.setText(std::to_string(second));
    // Holds for 3, 2, 1 and also 0, so the end of the countdown ticks and pulses too.
    if (second <= firstTickingSecond) {
        AudioManager::Instance->playTimerTick();
        view.text.setColor(view.red);
        setRingColor(view.red);
        owner.startRoutine(pop(owner.node()));
    } else if (second == warningSecond) {
        AudioManager::Instance->playTimeOut();
        setRingColor(view.yellow);
        owner.startRoutine(pop(owner.node()));
    }
    return second == 0;
}

void CountdownRing::setFill(float amount) const {
    view.field.setFillAmount(amount);
    DotChange(amount);
}

void CountdownRing::DotChange(float amount) const {
    // Sine gives x and cosine y, so the dot starts at the top: a quarter left puts it at about
    // (radius, 0), and both 1 and 0 put it at about (0, radius).
    view.dot_end.setPosition(Vec2{std::sin(fullTurn * amount), std::cos(fullTurn * amount)} * radius);
}

void CountdownRing::setRingColor(Color color) const {
    for (const Image& part : {view.field, view.dot_begin, view.dot_end})
        part.setColor(color);
}
