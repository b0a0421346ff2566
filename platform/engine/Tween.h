#pragma once

#include "platform/Widgets.h"

#include <functional>
#include <memory>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutQuint,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct Timeline;

/// A handle to a change over game time. It plays by itself from the next tween step, reads its start value when it
/// starts, and dies with its target. A default handle, like one whose tween is over, ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    /// Out-quad unless told otherwise. The steps of a sequence have their own.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// Takes the end value as a distance from the start value.
    Tween relative() const;
    /// Starts again for ever, each time from the first start values.
    Tween loop() const;
    /// Called once the delay is over.
    Tween onStart(std::function<void()> callback) const;
    Tween onComplete(std::function<void()> callback) const;

    bool isActive() const;
    /// Ends it where it stands.
    void kill() const;
    /// Ends it now with its end values, its remaining callbacks and its completion. An endless one is only killed.
    void complete() const;

protected:
    friend class Sequence;
    std::weak_ptr<Timeline> timeline;
};

/// Tweens, waits and callbacks on one time line. Time left over from a step goes to the next.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& step) const;
    /// Starting together with the step appended last.
    Sequence join(const Tween& step) const;
    Sequence wait(float seconds) const;
    Sequence call(std::function<void()> callback) const;

    Sequence loop() const;
    Sequence onComplete(std::function<void()> callback) const;
};

namespace Tweens {

/// An empty sequence that dies with `owner`.
Sequence sequence(const Node& owner);

Tween scale(const Node& target, Vec2 to, float seconds);
Tween scale(const Node& target, float to, float seconds);
Tween scaleX(const Node& target, float to, float seconds);
Tween scaleY(const Node& target, float to, float seconds);
/// The shorter way round.
Tween rotate(const Node& target, float degrees, float seconds);
/// Through the whole angle, from the start angle taken between 0 and 360.
Tween spin(const Node& target, float degrees, float seconds);
Tween move(const Node& target, Vec2 to, float seconds);
Tween moveX(const Node& target, float to, float seconds);
Tween moveY(const Node& target, float to, float seconds);
Tween moveInWorld(const Node& target, Vec2 to, float seconds);
Tween resize(const Node& target, Vec2 to, float seconds);
Tween fadeGroup(const Node& target, float to, float seconds);
Tween fade(const Graphic& target, float to, float seconds);
Tween color(const Graphic& target, Color to, float seconds);
Tween fill(const Image& target, float to, float seconds);
Tween value(const Node& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// Out by `punch` and back to the start, swinging `vibrato` times a second; `elasticity` (0 to 1) is how far it
/// swings to the other side.
Tween punchScale(const Node& target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchRotation(const Node& target, float punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Kills the target's loose tweens: not sequences, nor the steps in them.
void kill(const Node& target);
/// The same, with their end values and completions.
void complete(const Node& target);

/// Where `ease` stands at `progress`, from 0 to 1.
float eased(Ease ease, float progress);

// The engine's own.
void step(float seconds);
void killAll();

} // namespace Tweens
