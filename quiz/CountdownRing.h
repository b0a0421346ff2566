#pragma once

#include "platform/Widgets.h"

class Component;

/// A ring that empties round the seconds left, with its warnings. The timers of a game and of a duel each drive one.
class CountdownRing {
public:
    struct View {
        Image field;
        Text text;
        Image dot_end;
        Image dot_begin;
        Color default_color;
        Color red;
        Color yellow;
        Color text_default_color;
    };

    /// `owner`'s object is the one that pulses; `radius` is that of the end dot's path.
    CountdownRing(Component& owner, View view, int seconds, float radius);

    void reset();
    /// Counts one frame. True when that ended the countdown.
    bool step();
    /// The second that step() last wrote; one more than the whole countdown before the first.
    int secondShown() const { return lastTimeChange; }

private:
    void setFill(float amount) const;
    void DotChange(float amount) const;
    void setRingColor(Color color) const;

    Component& owner;
    View view;
    int start;
    float radius;
    /// The seconds left, plus one.
    float currentSec;
    int lastTimeChange;
};
