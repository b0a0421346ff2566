/*
 * Plays clips on a scene item: a StateMachine decides which clip runs and how far it is, and this
 * code turns that into property values. componentComplete reads the clips into states for the
 * machine and tracks of keys for the item, and notes the value that each moved property has in the
 * scene. From then on play, step and reset change the machine and call show, which writes the
 * properties.
 */
#include "platform/desktop/ui/AnimatorItem.h"

#include "platform/engine/Faults.h"

#include <QColor>
#include <QMetaEnum>

namespace desktop {
namespace {

bool isList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList;
}

bool isNumber(const QVariant& value) {
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double;
}

std::string textOf(const QVariant& value) {
    return value.toString().toStdString();
}

QEasingCurve easeNamed(const QByteArray& name) {
    bool known = false;
    const int type = QMetaEnum::fromType<QEasingCurve::Type>().keyToValue(name, &known);
    if (!known)
        throw std::runtime_error("A clip names the unknown ease \"" + name.toStdString() + "\"");
    return QEasingCurve::Type(type);
}

// A plain string is short for a transition that names its target and nothing else.
StateMachine::Transition readTransition(const QVariant& way) {
    if (way.typeId() == QMetaType::QString)
        return {.to = textOf(way)};
    const QVariantMap fields = way.toMap();
    return {textOf(fields["to"]), textOf(fields["trigger"]), textOf(fields["parameter"]),
            fields.value("is", true).toBool(), fields["atEnd"].toBool()};
}

} // namespace

AnimatorItem::Track AnimatorItem::readTrack(const QVariant& keys) {
    // A value that is not a list becomes a single key at time 0, which sample returns for every
    // time.
    if (!isList(keys))
        return {{0, keys, {}}};
    Track track;
    for (const QVariant& entry : keys.toList()) {
        const QVariantList key = entry.toList();
        track.push_back({key.value(0).toDouble(), key.value(1), easeNamed(key.value(2, "InOutSine").toByteArray())});
    }
    return track;
}

// Needs a track with at least one key, in order of time. Before the first key its value holds, and
// after the last key that one's. With keys 10 at 0 seconds and 20 at 2 seconds and a linear ease,
// 0.5 seconds gives a share of 0.25 and so 12.5.
QVariant AnimatorItem::sample(const Track& track, double time) {
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (next == track.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == track.end())
        return last.value;
    // The division is never by zero: last.time is at most time, and next->time is greater. Of two
    // keys at the same time the later one counts.
    const double share = next->ease.valueForProgress((time - last.time) / (next->time - last.time));
    const auto mix = [share](double from, double to) { return from + (to - from) * share; };
    if (isNumber(last.value))
        return mix(last.value.toDouble(), next->value.toDouble());
    // What is neither a number nor a color cannot be mixed, so it holds until the next key.
    if (last.value.typeId() != QMetaType::QColor)
        return last.value;
    const auto from = last.value.value<QColor>();
    const auto to = next->value.value<QColor>();
    const auto channel = [&](float (QColor::*of)() const) {
        // Some eases overshoot, which would take a channel out of the range that fromRgbF accepts.
        return static_cast<float>(std::clamp(mix((from.*of)(), (to.*of)()), 0.0, 1.0));
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

StateMachine::State AnimatorItem::readClip(const std::string& name, const QVariantMap& clip) {
    StateMachine::State state{.loops = clip["loop"].toBool()};
    // Makes an entry even for a clip without tracks, because show looks up each state with at,
    // which throws when there is none.
    auto& own = tracks[name];
    const QVariantMap given = clip["tracks"].toMap();
    for (auto entry = given.begin(); entry != given.end(); ++entry) {
        const QByteArray target = entry.key().toUtf8();
        const Track& track = own[target] = readTrack(entry.value());
        // setProperty would quietly add a dynamic property for an unknown name, so a misspelt
        // target is refused here.
        if (track.empty() || !property(target).isValid())
            throw std::runtime_error("The clip \"" + name + "\" cannot move \"" + target.toStdString() + "\"");
        // All clips are read before show first writes, so this is still the scene's value.
        restValues.try_emplace(target, property(target));
        state.length = std::max(state.length, track.back().time);
    }
    // A given length replaces the end of the longest track, whether it is shorter or longer.
    state.length = clip.value("length", state.length).toDouble();
    if (const QVariant next = clip["next"]; next.isValid())
        for (const QVariant& way : isList(next) ? next.toList() : QVariantList{next})
            state.transitions.push_back(readTransition(way));
    for (const QVariant& event : clip["events"].toList())
        state.moments.push_back({event.toList().value(0).toDouble(), textOf(event.toList().value(1))});
    return state;
}

void AnimatorItem::componentComplete() {
    SteppedItem::componentComplete();
    Faults::contain([this] {
        std::map<std::string, StateMachine::State> states;
        for (auto clip = clips.cbegin(); clip != clips.cend(); ++clip)
            states[clip.key().toStdString()] = readClip(clip.key().toStdString(), clip->toMap());
        machine.define(std::move(states), initial.toStdString());
        // Set last: if a clip is refused, step and show go on doing nothing.
        defined = true;
        show();
    });
}

void AnimatorItem::play(const std::string& state) {
    // A state asked for while the item is hidden is dropped, not kept for later.
    if (!isVisible())
        return;
    machine.play(state);
    show();
}

void AnimatorItem::step(double seconds) {
    if (!running || !defined)
        return;
    machine.step(seconds * speed);
    show();
}

void AnimatorItem::reset() {
    machine.reset();
    show();
}

void AnimatorItem::show() {
    if (!defined || (shown.first == machine.state() && shown.second == machine.clipTime()))
        return;
    shown = {machine.state(), machine.clipTime()};
    const auto& playing = tracks.at(shown.first);
    // Goes through the properties that any clip moves, not just those of this clip, so that what
    // an earlier clip left behind returns to rest.
    for (const auto& [target, rest] : restValues) {
        const auto track = playing.find(target);
        setProperty(target, track == playing.end() ? rest : sample(track->second, shown.second));
    }
}

} // namespace desktop
