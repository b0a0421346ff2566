/*
 * Plays a game with random inputs until a count is reached or an exception breaks the life off.
 * Each stretch of play gets an errand and its odds; a step then pursues the errand, fidgets,
 * interrupts or restarts, and afterwards the web, the network and the opponent get their turn.
 * Inputs are noted, counted and audited in one place, and failures travel as exceptions to the
 * entry point, which reports them with the latest notes. The choices come from one dice, so adding
 * or reordering a roll changes what a seed replays.
 */
#include "tools/monkey/Monkey.h"

#include "duel/OnlineQuestionManager.h"
#include "platform/Strings.h"
#include "platform/engine/Faults.h"
#include "platform/engine/Time.h"
#include "tools/monkey/Variety.h"

namespace {

constexpr std::size_t trailLength = 40;

} // namespace

void Monkey::live(std::uint64_t seed, int inputs, Report& report, const std::string& picture) {
    Monkey monkey(seed, report);
    try {
        monkey.play(inputs);
    } catch (const std::exception& failure) {
        // Must happen while the monkey still exists, since the text also lists the controls that
        // could be tapped at the moment of failure.
        report.failures.push_back(Strings::format("Seed {0}: {1}\n{2}", seed, failure.what(), monkey.lastSteps()));
        if (!picture.empty())
            monkey.game.shot(picture);
        Faults::clear();
    }
}

// Members are built in the order in which the class declares them: the dice before the game, whose
// setup is rolled from it, and the game before the auditor that watches it.
Monkey::Monkey(std::uint64_t seed, Report& report)
    : dice(seed), report(report), game(Variety::setup(dice)), auditor(game, report.seen) {}

void Monkey::play(int inputs) {
    // The report is shared between lives, so the end is relative: with 4000 inputs already
    // counted, a life of 2000 runs to 6000. The way home may go a little past it.
    for (const int end = report.inputs + inputs; report.inputs < end;) {
        errand = &Errand::all()[dice.below(Errand::all().size())];
        focus = dice.oneOf({0.3, 0.8, 0.97, 0.97});
        knowledge = dice.oneOf({0.25, 0.8, 1.0});
        hasOpponents = dice.chance(0.6);
        note(std::string("errand: ") + errand->name);
        // Steps are counted even if they only wait, so an errand that finds nothing to tap still
        // ends.
        for (int steps = dice.below(errand->patience); steps > 0 && report.inputs < end; --steps)
            step();
        // Otherwise the next errand starts from whatever screen this one left.
        if (dice.chance(0.5))
            findTheMenu();
    }
    // Whatever the dice chose, a life ends at the menu: taps alone must lead back there every time.
    findTheMenu();
}

// The order matters: a game that has quit can only be restarted, while a paused one is left paused
// in three of ten steps, so that inputs reach it in that state too. Interruptions get what the
// other rolls leave: at a focus of 0.3 that is 0.7 * 0.03, about 2% of the steps.
void Monkey::step() {
    if (game.hasQuit())
        restart();
    else if (game.isPaused() && dice.chance(0.7))
        input("resume", [&] { game.resume(); });
    else if (dice.chance(focus))
        pursue(*errand);
    else if (dice.chance(0.97))
        fidget();
    else
        interrupt();
    moveTheWorld();
    if (dice.chance(0.004))
        game.draw();
}

// Waits even when there is nothing to tap, because game time has to move on for the screen to
// change or for a stall to show.
void Monkey::pursue(const Errand& wanted) {
    const auto steps = wanted.nextSteps(game.controls());
    watchForStall(steps);
    if (!steps.empty())
        tap(dice.oneOf(steps));
    wait();
}

void Monkey::watchForStall(const std::vector<std::string>& steps) {
    constexpr double longestAnimation = 30;
    // Time only adds up while a game is on the screen and offers no step. With the last progress
    // at 12, the first check past 42 throws.
    if (!steps.empty() || !Scene::get().node("game").activeInHierarchy())
        lastProgress = Time::now();
    if (Time::now() > lastProgress + longestAnimation)
        throw std::runtime_error("The game has stalled");
}

void Monkey::fidget() {
    using enum Driver::Key;
    // A restless hand answers within a fraction of a second, so the moments that the game waits for a step are
    // often seen only here.
    watchForStall(errand->nextSteps(game.controls()));
    if (game.canType() && !game.isPaused() && dice.chance(0.6)) {
        const std::string text = Variety::text(dice);
        // The roll stays in scope for the branches below: half of them tap a control, a fifth tap
        // any point and the rest press a key.
        input("type " + text, [&] { game.type(text); });
    } else if (const int roll = dice.below(10); roll < 5) {
        if (const auto controls = game.controls(); !controls.empty())
            tap(dice.oneOf(controls));
    } else if (roll < 7) {
        const double x = dice.share(), y = dice.share();
        input(Strings::format("tap at {0:F2} {1:F2}", x, y), [&] { game.tapAt(x, y); });
    } else {
        // On the menu the back key ends the game, and a start costs as much as hundreds of inputs.
        const Driver::Key key = dice.oneOf({Tab, Tab, BackTab, Enter, Enter, Left, Right, Back, Back});
        if (key != Back || !game.canTap("menu.play") || dice.chance(0.05))
            input(Strings::format("key {0}", static_cast<int>(key)), [&] { game.press(key); });
    }
    // Skipping the wait more often than not lets several inputs fall between two frames.
    if (dice.chance(0.4))
        wait();
}

void Monkey::interrupt() {
    if (const int roll = dice.below(20); roll < 7) {
        input("pause", [&] { game.pause(); });
        // The game is left paused here; a later step or the way home resumes it.
        game.frame(dice.oneOf({1, 600, 60 * 3600}));
    } else if (roll < 13) {
        const std::string link = Variety::link(dice);
        input("link " + link, [&] { game.link(link); });
    } else if (roll < 15) {
        const std::string data = Variety::launchData(dice);
        input("notification " + data, [&] { Launch::get().arrive({.notification = data}); });
    } else if (roll < 19) {
        const TimeSpan jump = Variety::calendarJump(dice);
        input(Strings::format("calendar {0} h", jump.totalHours()), [&] { game.calendar().advance(jump); });
    } else {
        restart();
    }
}

void Monkey::restart() {
    Options& options = game.options;
    // Both are set anew each time, so a link or notification from an earlier start does not come
    // back. The remote settings below are rewritten in only three of ten restarts and otherwise
    // stay as they were.
    options.link = dice.chance(0.2) ? Variety::link(dice) : "";
    options.notification = dice.chance(0.2) ? std::optional(Variety::launchData(dice)) : std::nullopt;
    if (dice.chance(0.3))
        game.folder.write("remote.json", Json::object(Variety::remoteSettings(dice)).dump());
    input("restart " + options.link + " " + options.notification.value_or(""), [&] {
        game.restart([&] { game.rooms.disconnect(); });
        // Told inside the callback, because the auditor checks the game as soon as the callback
        // returns.
        auditor.noteRestart();
        lastProgress = 0;
    });
    ++report.seen["(restarts)"];
}

/// By taps alone, with no help from the other player or the network.
void Monkey::findTheMenu() {
    note("errand: go home");
    if (game.hasQuit())
        restart();
    if (game.isPaused())
        input("resume", [&] { game.resume(); });
    // Throws once the errand's whole patience has been spent without the play button becoming
    // available; waits count as well.
    for (int steps = 0; !game.canTap("menu.play"); ++steps) {
        if (steps == Errand::goHome().patience)
            throw std::runtime_error("There is no way back to the menu");
        pursue(Errand::goHome());
    }
    auditor.checkSettled();
    game.log.lines.clear();
    ++report.seen["(ways home)"];
}

// With a chance of `knowledge`, a tap on any answer turns into the right one: "duel.answer.2"
// becomes "duel.answer.0" if the correct index is 0. The first choice stands when the right answer
// cannot be tapped.
void Monkey::tap(std::string control) {
    const bool inDuel = control.starts_with("duel.answer.");
    if ((inDuel || control.starts_with("game.answer.")) && dice.chance(knowledge)) {
        const std::string correct =
            inDuel ? "duel.answer." + std::to_string(OnlineQuestionManager::Instance->correct_answer_index)
                   : game.correctAnswer();
        if (game.canTap(correct))
            control = correct;
    }
    // Counts by the part before the first dot, so "menu.play" adds to "(taps on menu)".
    ++report.seen["(taps on " + control.substr(0, control.find('.')) + ")"];
    input("tap " + control, [&] { game.Driver::tap(control); });
}

void Monkey::input(const std::string& what, const std::function<void()>& perform) {
    // Noted before it is performed, so that an input that throws is the last one in the trail.
    note(what);
    ++report.inputs;
    perform();
    auditor.check();
}

void Monkey::note(const std::string& what) {
    trail.push_back(Strings::format("{0:F2} {1}", Time::now(), what));
    if (trail.size() > trailLength)
        trail.pop_front();
}

void Monkey::wait() {
    // One to three frames, each audited on its own so that a fault is caught in the frame that
    // caused it.
    for (int frames = 1 + dice.below(3); frames > 0; --frames) {
        game.frame(dice.chance(0.7) ? Driver::slowFrame : 1 + dice.below(Driver::slowFrame));
        auditor.check();
    }
}

void Monkey::moveTheWorld() {
    if (web.openRequests() > 0 && dice.chance(0.2)) {
        note("the web answers");
        dice.chance(0.8) ? web.answer(Variety::completionReply(dice)) : web.fail();
    }
    // Rolled once a step: a connection lasts about 1000 steps on average and an outage about 50.
    if (dice.chance(game.device.online ? 0.001 : 0.02)) {
        game.rooms.isReachable = game.device.online = !game.device.online;
        note(game.device.online ? "online" : "offline");
        if (!game.device.online)
            game.rooms.dropConnection();
    }
    if (hasOpponents)
        playTheOpponent();
}

void Monkey::playTheOpponent() {
    FakeRooms& rooms = game.rooms;
    if (rooms.hasPeer() && dice.chance(0.004)) {
        note("the opponent leaves");
        rooms.peerLeaves();
    } else if (rooms.hasPeer() && dice.chance(0.4)) {
        const Rooms::Event event = Variety::duelEvent(dice);
        note("the opponent sends " + RoomsProtocol::toJson(event).dump());
        rooms.peerRaises(event);
    } else if (rooms.isInRoom() && dice.chance(0.2) && rooms.peerEnters(Variety::text(dice))) {
        note("an opponent enters");
    } else if (!rooms.isInRoom() && dice.chance(0.01)) {
        // Half of those who wait do so under the code that Variety also puts into its links.
        rooms.peerWaits(Variety::text(dice), {}, dice.oneOf({"", Variety::friendsRoom}));
    }
}

std::string Monkey::lastSteps() {
    return "  " + Strings::join({trail.begin(), trail.end()}, "\n  ") +
           "\n  A player could tap: " + Strings::join(game.controls(), " ");
}
