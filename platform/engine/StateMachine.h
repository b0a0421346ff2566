#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The states of an animator and the way from one to the next. It knows nothing of what a state looks like.
class StateMachine {
public:
    /// Taken when all its conditions hold. One without a trigger or a parameter waits for the end of the clip.
    struct Transition {
        std::string to;
        std::string trigger;
        std::string parameter;
        bool expected = true;
        bool atEnd = false;
    };
    struct Moment {
        double time = 0;
        std::string name;
    };
    struct State {
        double length = 0;
        bool loops = false;
        std::vector<Transition> transitions;
        std::vector<Moment> moments;
    };
    using Listeners = std::vector<std::function<void(const std::string&)>>;

    /// Throws when a state is named that is not among `states`.
    void define(std::map<std::string, State> states, std::string initial);
    /// Back to the first state, telling nobody.
    void reset();
    void play(const std::string& state);
    void step(double seconds);

    /// The state that is showing, or about to.
    const std::string& state() const { return requested ? *requested : current; }
    /// The time within that state's clip.
    double clipTime() const;

    std::set<std::string> triggers;
    std::map<std::string, bool> parameters;
    Listeners onEnter;
    Listeners onExit;
    Listeners onMoment;

private:
    void require(const std::string& state) const;
    void enter(const std::string& state, double time);
    void passMoments(double from);
    const Transition* takeTransition();

    std::map<std::string, State> states;
    std::string initial;
    std::string current;
    std::optional<std::string> requested;
    double time = 0;
    /// Counts the resets, by which a step notices that a listener has deactivated the animator.
    unsigned run = 0;
};
