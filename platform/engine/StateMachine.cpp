/*
 * Plays named states over time and tells listeners about exits, entries and moments on the way.
 * play() and reset() only leave a request, which the next step() turns into an entry; other steps
 * advance the time, report the moments passed and then look for a transition. Listeners may call
 * back in, so the code checks the request and the run counter after telling them.
 */
#include "platform/engine/StateMachine.h"

#include "platform/engine/Faults.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Sums of sixtieths fall a hair short of round numbers.
constexpr double tolerance = 1e-5;

// By value: a listener may add listeners or change the state.
void tell(const StateMachine::Listeners listeners, const std::string name) {
    for (const auto& listener : listeners)
        Faults::contain([&] { listener(name); });
}

} // namespace

void StateMachine::define(std::map<std::string, State> given, std::string first) {
    states = std::move(given);
    initial = std::move(first);
    require(initial);
    for (const auto& [name, state] : states)
        for (const Transition& transition : state.transitions)
            require(transition.to);
    reset();
}

void StateMachine::require(const std::string& state) const {
    if (!states.contains(state))
        throw std::runtime_error("An animator has no state \"" + state + "\"");
}

void StateMachine::reset() {
    // Lets an enter() that is still telling its listeners notice the reset.
    ++run;
    current.clear();
    requested = initial;
    triggers.clear();
    parameters.clear();
}

void StateMachine::play(const std::string& state) {
    require(state);
    requested = state;
}

double StateMachine::clipTime() const {
    // After reset() there is no current state to look up until the request is carried out.
    if (requested)
        return 0;
    const State& state = states.at(current);
    return state.loops && state.length > 0 ? std::fmod(time, state.length) : std::min(time, state.length);
}

void StateMachine::step(double seconds) {
    if (requested) {
        enter(*std::exchange(requested, std::nullopt), 0);
        return;
    }
    time += seconds;
    passMoments(time - seconds);
    if (requested)
        return;
    // Time past the end carries over: with length 1, a step of 0.1 that reaches 1.05 starts the
    // next state at 0.05. An overrun of a whole step or more means the state ended earlier, so the
    // next one starts at 0.
    const double overrun = std::max(0.0, time - states.at(current).length);
    if (const Transition* transition = takeTransition())
        enter(transition->to, overrun < seconds ? overrun : 0);
}

void StateMachine::enter(const std::string& state, double startTime) {
    const unsigned thisRun = run;
    const std::string left = std::exchange(current, state);
    time = startTime;
    if (!left.empty())
        tell(onExit, left);
    if (run == thisRun)
        tell(onEnter, state);
    // Starting just below zero includes a moment at time 0. After a reset this is skipped, since
    // current is then empty.
    if (run == thisRun)
        passMoments(-tolerance);
}

void StateMachine::passMoments(double from) {
    const State& state = states.at(current);
    for (const Moment& moment : state.moments) {
        // Finds the latest lap in which the moment was due: with length 1 and a moment at 0.2,
        // time 2.25 gives lap 2 and 2.2. It fires if the previous time was below that.
        const double lap = state.loops && state.length > 0 ? std::floor((time - moment.time) / state.length) : 0;
        const double at = moment.time + std::max(lap, 0.0) * state.length;
        if (!requested && at > from && at <= time)
            tell(onMoment, moment.name);
    }
}

const StateMachine::Transition* StateMachine::takeTransition() {
    const State& state = states.at(current);
    for (const Transition& transition : state.transitions) {
        // A transition without any condition waits for the end of the state; otherwise it would be
        // taken at once.
        const bool needsEnd = transition.atEnd || (transition.trigger.empty() && transition.parameter.empty());
        if (needsEnd && time < state.length - tolerance)
            continue;
        if (!transition.parameter.empty() && parameters[transition.parameter] != transition.expected)
            continue;
        // Tested last, because erase() uses the trigger up; one whose other conditions fail stays
        // set for a later step.
        if (transition.trigger.empty() || triggers.erase(transition.trigger) > 0)
            return &transition;
    }
    return nullptr;
}
