/*
 * Changes properties of nodes, graphics and images over game time. The builders in Tweens go
 * through play, which puts a timeline into playing, the list that owns it, and wrap it in a handle
 * with only a weak pointer. Tweens::step advances what is in that list; seek then turns time into
 * progress, reads the start value when the delay is over, sets the eased value and runs the
 * callbacks. A sequence takes its steps out of the list and seeks them itself. Callbacks may
 * start, end or append timelines meanwhile, so loops go by index or over a copy.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Faults.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <vector>

/// A tween or a sequence: the first has a `begin`, the second has steps.
struct Timeline {
    /// Sets the value for a progress from 0 to 1, given the ease.
    using Apply = std::function<void(float progress, Ease ease)>;
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    double length() const { return delay + duration; }

    // One lost target among the steps, even in a step already finished, counts for the whole
    // sequence, and Tweens::step then kills it.
    bool lostTarget() const {
        return !target || std::ranges::any_of(steps, [](const Step& step) { return step.timeline->lostTarget(); });
    }

    // Lets the steps play another round. It leaves `started` and `apply` alone, so start values
    // are not read again and onStart does not run twice.
    void rewind() {
        for (const Step& step : steps) {
            step.timeline->finished = false;
            step.timeline->rewind();
        }
    }

    /// Brings everything to `time`, counted from before the delay. Any callback may end `root` or destroy a target.
    void seek(double time, const Timeline& root) {
        // Asked afresh at each use, since a callback in between may have ended the root or
        // destroyed this target.
        const auto cutShort = [&] { return root.killed || root.finished || !target; };
        time -= delay;
        if (time < -tolerance || finished || cutShort())
            return;
        // The flag is set before the callback runs, so a seek from inside it cannot start the
        // timeline twice. The start value is read after onStart, which may still change it.
        if (!std::exchange(started, true)) {
            if (onStart)
                Faults::contain(onStart);
            if (begin && !cutShort())
                apply = begin(relative);
        }
        // The end gives progress 1 without a division. That covers a duration of 0, where any time
        // that gets this far is at the end.
        const bool atEnd = time >= duration - tolerance;
        if (apply && !cutShort())
            apply(atEnd ? 1.0f : static_cast<float>(std::max(time, 0.0) / duration), ease);
        // By index: a step's callback may append to the sequence.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[i].timeline->seek(time - steps[i].start, root);
        // An endless root neither finishes nor runs its onComplete. An endless timeline used as a
        // step is not the root, so it finishes after one pass.
        if (!atEnd || cutShort() || (endless && this == &root))
            return;
        finished = true;
        if (onComplete)
            Faults::contain(onComplete);
    }

    // An endless timeline is first taken to its end, so that its last steps still run, and then
    // wrapped. With a delay of 1, a duration of 2 and 5.5 elapsed, fmod(4.5, 2) leaves 0.5 and
    // `elapsed` becomes 1.5: the delay is waited for only once.
    void advance(double seconds) {
        elapsed += seconds;
        seek(elapsed, *this);
        if (endless && duration > 0 && elapsed >= length()) {
            elapsed = delay + std::fmod(elapsed - delay, duration);
            rewind();
            seek(elapsed, *this);
        }
    }

    bool isOver() const { return killed || finished; }

    // Sums of sixtieths fall a hair short of round numbers.
    static constexpr double tolerance = 1e-5;

    // play names target, begin and duration in its initializer, which C++ accepts only in the
    // order of declaration.
    Node target;
    // Called at the start to read the start value; it gives the function that sets the later ones.
    // Sequences have none, by which looseTweens tells them from tweens.
    std::function<Apply(bool relative)> begin;
    Apply apply;
    std::vector<Step> steps;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    double duration = 0;
    // Time played, delay included. A step's own count is not used while its sequence seeks it.
    double elapsed = 0;
    // Where a join starts: the end of the sequence as it was at the last append or wait.
    double lastAppended = 0;
    bool relative = false;
    bool endless = false;
    bool started = false;
    bool finished = false;
    bool killed = false;
};

namespace {

std::vector<std::shared_ptr<Timeline>> playing;

std::shared_ptr<Timeline> play(const Node& target, float seconds,
                               std::function<Timeline::Apply(bool)> begin = nullptr) {
    target.object(); // An unset target is the caller's mistake: say so now.
    return playing.emplace_back(std::make_shared<Timeline>(
        Timeline{.target = target, .begin = std::move(begin), .duration = std::max(seconds, 0.0f)}));
}

// The lock keeps the timeline alive during the change. A handle whose timeline is gone changes
// nothing.
template <class Change>
void edit(const std::weak_ptr<Timeline>& timeline, Change change) {
    if (const auto alive = timeline.lock())
        change(*alive);
}

// Moves a step from playing to the sequence; left in both, it would be driven twice. Its length is
// read now, so a delay set on it later does not lengthen the sequence. A step of 2 seconds with a
// delay of 0.5, put at 3, ends at 5.5.
void insert(Timeline& sequence, double start, const std::shared_ptr<Timeline>& step) {
    std::erase(playing, step);
    sequence.steps.push_back({start, step});
    sequence.duration = std::max(sequence.duration, start + step->length());
}

template <class Value>
Value mix(Value from, Value to, float share) {
    return from + (to - from) * share;
}

Color mix(Color from, Color to, float share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

// At the end it sets `to` itself, so no rounding is left in the final value.
template <class Value, class Setter>
Timeline::Apply between(Value from, Value to, Setter set) {
    return [=](float progress, Ease ease) { set(progress >= 1 ? to : mix(from, to, Tweens::eased(ease, progress))); };
}

// The getter runs when the timeline starts, not here, so a step in a sequence begins from where
// earlier steps have left the value.
template <class Value, class Getter, class Setter>
Tween property(const Node& target, Value to, float seconds, Getter get, Setter set) {
    return Tween(play(target, seconds, [=](bool relative) {
        const Value from = get();
        return between(from, relative ? from + to : to, set);
    }));
}

/// One axis of a two-axis property, which leaves the other to whoever else moves it.
Tween axis(const Node& target, float to, float seconds, Vec2 (Node::*get)() const, void (Node::*set)(Vec2) const,
           float Vec2::*which) {
    return property(
        target, to, seconds, [=] { return (target.*get)().*which; },
        [=](float value) {
            Vec2 both = (target.*get)();
            both.*which = value;
            (target.*set)(both);
        });
}

template <class Value, class Handle>
Tween member(const Handle& target, Value to, float seconds, Value (Handle::*get)() const,
             void (Handle::*set)(Value) const) {
    return property(
        target, to, seconds, [=] { return (target.*get)(); }, [=](Value value) { (target.*set)(value); });
}

/// How far out a punch stands: swings that grow longer and weaker, the last of them back to 0.
float punchOffset(float progress, Ease ease, int swings, float elasticity) {
    // Where a swing ends: even ones go out, odd ones to the other side. Swing -1 is the rest
    // position before the first.
    const auto peak = [=](int swing) {
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        if (swing < 0 || swing == swings - 1)
            return 0.0f;
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    // The swings last 1, 2, 3 and so on units. Three of them make 6, so progress 0.25 is unit 1.5:
    // a quarter into the second swing, which goes from 1 to -2/3 at full elasticity.
    float left = progress * static_cast<float>(swings * (swings + 1)) / 2;
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (left < length)
            return mix(peak(swing - 1), peak(swing), Tweens::eased(ease, left / length));
        left -= length;
    }
    return 0;
}

template <class Value>
Tween punch(const Node& target, Value by, float seconds, int vibrato, float elasticity, Value (Node::*get)() const,
            void (Node::*set)(Value) const) {
    // At least one swing out and one back, as a single swing would have its peak at 0 and show
    // nothing. Ten a second over half a second make 5.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    return Tween(play(target, seconds, [=](bool) -> Timeline::Apply {
        return [=, rest = (target.*get)()](float progress, Ease ease) {
            (target.*set)(rest + by * punchOffset(progress, ease, swings, std::clamp(elasticity, 0.0f, 1.0f)));
        };
    }));
}

// Gives handles instead of letting callers walk playing, because completing a tween runs callbacks
// that may change that list.
std::vector<Tween> looseTweens(const Node& target) {
    std::vector<Tween> found;
    for (const auto& timeline : playing)
        if (timeline->begin && timeline->target == target)
            found.emplace_back(timeline);
    return found;
}

} // namespace

Tween Tween::ease(Ease ease) const {
    edit(timeline, [&](Timeline& own) { own.ease = ease; });
    return *this;
}

Tween Tween::delay(float seconds) const {
    edit(timeline, [&](Timeline& own) { own.delay = std::max(seconds, 0.0f); });
    return *this;
}

Tween Tween::relative() const {
    edit(timeline, [](Timeline& own) { own.relative = true; });
    return *this;
}

Tween Tween::loop() const {
    edit(timeline, [](Timeline& own) { own.endless = true; });
    return *this;
}

Tween Tween::onStart(std::function<void()> callback) const {
    edit(timeline, [&](Timeline& own) { own.onStart = std::move(callback); });
    return *this;
}

Tween Tween::onComplete(std::function<void()> callback) const {
    edit(timeline, [&](Timeline& own) { own.onComplete = std::move(callback); });
    return *this;
}

bool Tween::isActive() const {
    const auto alive = timeline.lock();
    return alive && !alive->isOver() && !alive->lostTarget();
}

// Only sets a flag: a timeline playing by itself stays in the list until Tweens::step removes it,
// and onComplete does not run.
void Tween::kill() const {
    edit(timeline, [](Timeline& own) { own.killed = true; });
}

void Tween::complete() const {
    edit(timeline, [](Timeline& own) {
        if (own.endless)
            own.killed = true;
        // On a tween that has not started, this also runs onStart and reads the start value before
        // going to the end.
        own.seek(own.length(), own);
    });
}

// After a step of 2 seconds at 0 and a joined one of 3, the next append starts at 3.
Sequence Sequence::append(const Tween& step) const {
    edit(timeline, [](Timeline& own) { own.lastAppended = own.duration; });
    return join(step);
}

Sequence Sequence::join(const Tween& step) const {
    // `inner` keeps the step alive while insert moves it from one owner to the other.
    if (const auto inner = step.timeline.lock())
        edit(timeline, [&](Timeline& own) { insert(own, own.lastAppended, inner); });
    return *this;
}

Sequence Sequence::wait(float seconds) const {
    edit(timeline, [&](Timeline& own) {
        // A join after a wait therefore starts together with the wait.
        own.lastAppended = own.duration;
        own.duration += std::max(seconds, 0.0f);
    });
    return *this;
}

// The callback is the completion of a step of length 0, which borrows the sequence's own target.
Sequence Sequence::call(std::function<void()> callback) const {
    edit(timeline, [&](Timeline& own) { append(Tween(play(own.target, 0)).onComplete(std::move(callback))); });
    return *this;
}

Sequence Sequence::loop() const {
    Tween::loop();
    return *this;
}

Sequence Sequence::onComplete(std::function<void()> callback) const {
    Tween::onComplete(std::move(callback));
    return *this;
}

namespace Tweens {

Sequence sequence(const Node& owner) {
    return Sequence(play(owner, 0));
}

Tween scale(const Node& target, Vec2 to, float seconds) {
    return member<Vec2>(target, to, seconds, &Node::scale, &Node::setScale);
}

Tween scale(const Node& target, float to, float seconds) {
    return scale(target, {to, to}, seconds);
}

Tween scaleX(const Node& target, float to, float seconds) {
    return axis(target, to, seconds, &Node::scale, &Node::setScale, &Vec2::x);
}

Tween scaleY(const Node& target, float to, float seconds) {
    return axis(target, to, seconds, &Node::scale, &Node::setScale, &Vec2::y);
}

Tween rotate(const Node& target, float degrees, float seconds) {
    return Tween(play(target, seconds, [=](bool relative) {
        const float now = target.rotation();
        const float to = relative ? now + degrees : degrees;
        // The start is shifted by whole turns, so that the end is exactly `degrees`. From 350 to
        // 10 the remainder of -340 is 20, and the angle runs from -10 to 10. A relative turn is
        // not shortened: 720 goes round twice.
        const float from = relative ? now : to - std::remainder(to - now, 360.0f);
        return between(from, to, [=](float angle) { target.setRotation(angle); });
    }));
}

Tween spin(const Node& target, float degrees, float seconds) {
    // A rotation of -90 counts as 270, since floor(-0.25) is -1.
    return property(
        target, degrees, seconds, [=] { return target.rotation() - 360 * std::floor(target.rotation() / 360); },
        [=](float angle) { target.setRotation(angle); });
}

Tween move(const Node& target, Vec2 to, float seconds) {
    return member(target, to, seconds, &Node::position, &Node::setPosition);
}

Tween moveX(const Node& target, float to, float seconds) {
    return axis(target, to, seconds, &Node::position, &Node::setPosition, &Vec2::x);
}

Tween moveY(const Node& target, float to, float seconds) {
    return axis(target, to, seconds, &Node::position, &Node::setPosition, &Vec2::y);
}

Tween moveInWorld(const Node& target, Vec2 to, float seconds) {
    return member(target, to, seconds, &Node::worldPosition, &Node::setWorldPosition);
}

Tween resize(const Node& target, Vec2 to, float seconds) {
    return member(target, to, seconds, &Node::size, &Node::setSize);
}

Tween fadeGroup(const Node& target, float to, float seconds) {
    return member(target, to, seconds, &Node::groupAlpha, &Node::setGroupAlpha);
}

Tween fade(const Graphic& target, float to, float seconds) {
    return member(target, to, seconds, &Graphic::alpha, &Graphic::setAlpha);
}

Tween color(const Graphic& target, Color to, float seconds) {
    // The end colour is absolute here, even after relative().
    return Tween(play(target, seconds,
                      [=](bool) { return between(target.color(), to, [=](Color mixed) { target.setColor(mixed); }); }));
}

Tween fill(const Image& target, float to, float seconds) {
    return member(target, to, seconds, &Image::fillAmount, &Image::setFillAmount);
}

Tween value(const Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return property(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween punchScale(const Node& target, Vec2 by, float seconds, int vibrato, float elasticity) {
    return punch<Vec2>(target, by, seconds, vibrato, elasticity, &Node::scale, &Node::setScale);
}

Tween punchRotation(const Node& target, float by, float seconds, int vibrato, float elasticity) {
    return punch(target, by, seconds, vibrato, elasticity, &Node::rotation, &Node::setRotation);
}

void kill(const Node& target) {
    for (const Tween& tween : looseTweens(target))
        tween.kill();
}

void complete(const Node& target) {
    for (const Tween& tween : looseTweens(target))
        tween.complete();
}

float eased(Ease ease, float progress) {
    using Curve = QEasingCurve;
    // In the order of Ease.
    static const Curve curves[] = {
        Curve::Linear,    Curve::InSine,   Curve::OutSine,  Curve::InOutSine, Curve::InQuad,     Curve::OutQuad,
        Curve::InOutQuad, Curve::OutCubic, Curve::OutQuart, Curve::OutQuint,  Curve::InExpo,     Curve::OutExpo,
        Curve::InBack,    Curve::OutBack,  Curve::InBounce, Curve::OutBounce, Curve::InOutBounce};
    // The Back curves leave the range from 0 to 1 on their way, so a mixed value may pass its
    // start or end.
    return static_cast<float>(curves[static_cast<int>(ease)].valueForProgress(progress));
}

void step(float seconds) {
    // The copy keeps the timelines alive and the loop valid while callbacks add to playing. A
    // tween started by one of them first moves in the next step.
    for (const auto& timeline : std::vector(playing)) {
        if (timeline->lostTarget())
            timeline->killed = true;
        Faults::contain([&] { timeline->advance(seconds); });
    }
    std::erase_if(playing, [](const auto& timeline) { return timeline->isOver(); });
}

// Runs no completions. Once the owning pointers are gone, the handles have nothing to lock.
void killAll() {
    playing.clear();
}

} // namespace Tweens
