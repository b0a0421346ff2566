/*
 * Runs components, their routines and the bus inside a small scene and checks them by one string
 * that the probes append to. A probe writes a word for each life-cycle call, bus message or
 * routine step, so the order of words is the order of calls. The fixture owns the string and the
 * probes keep a reference to it. The tests move time on by frames and waits of the bench, then
 * compare the string and often empty it for the next step.
 */
#include "platform/engine/Component.h"

#include "platform/MainThread.h"
#include "platform/engine/Faults.h"
#include "tests/support/Workbench.h"

#include <gtest/gtest.h>

namespace {

// A name with a leading dot is looked up with its parent's name in front, as in "outer.on". Since
// outer starts hidden, ".on" is inactive in effect although its own flag is on.
const char* const objects = R"(
    Item { objectName: "shown" }
    Item { objectName: "outer"; visible: false
        Item { objectName: ".on" }
        Item { objectName: ".off"; visible: false } })";

class Probe : public Component {
public:
    struct View {
        std::string* trace;
    };

    // Keeps a reference into the caller's string, which must therefore outlive the probe.
    explicit Probe(View view) : trace(*view.trace) {}

    using Component::guarded;

    void hear(const std::string& word, int count) { trace += word + std::to_string(count) + " "; }

    Routine count(int steps) {
        for (int i = 1; i <= steps; ++i) {
            trace += std::to_string(i);
            co_await Seconds(1);
        }
    }
    // Waits in both ways: on a nested routine, and on the handle of one started by itself. Three
    // waits of one second lie between the first "1" and "done".
    Routine countTwice() {
        co_await count(2);
        co_await startRoutine(count(1));
        trace += "done";
    }
    // The action runs before the first wait, so ending the routine there still lets "a" be
    // written, but "b" must not follow.
    Routine run(std::function<void()> action) {
        action();
        trace += "a";
        co_await NextFrame();
        trace += "b";
    }
    Routine runInside(std::function<void()> action) { co_await run(action); }
    Routine waitForReal() {
        co_await RealSeconds(5);
        trace += "real";
    }
    // The posted lambda holds its own callback, so it may still be called after the routine that
    // owns the answer has been stopped.
    Routine ask() {
        Answer<int> answer;
        MainThread::post([reply = answer.callback()] { reply(7); });
        const int reply = co_await answer;
        trace += std::to_string(reply);
    }

    // Silences the life-cycle words alone; bus messages and routine steps are still written.
    bool tracesLife = true;

private:
    void note(const char* call) { trace += tracesLife ? call : ""; }
    void awake() override {
        note("awake ");
        listen("WORD", &Probe::hear);
    }
    void onEnable() override { note("enable "); }
    void start() override { note("start "); }
    void update() override { note("update "); }
    void onDisable() override { note("disable "); }
    void onDestroy() override { note("destroy "); }

    std::string& trace;
};

struct Engine : testing::Test {
    std::string take() { return std::exchange(trace, {}); }
    Probe& quietProbe() {
        Probe& probe = bench.scene.add<Probe>("shown", {&trace});
        probe.tracesLife = false;
        trace.clear();
        return probe;
    }

    // Declared before the bench and so destroyed after it: the probes in the scene refer to this
    // string to the end.
    std::string trace;
    Workbench bench{objects};
};

TEST_F(Engine, AComponentFollowsItsObject) {
    Probe& probe = bench.scene.add<Probe>("outer.on", {&trace});
    // Under a hidden parent neither probe gets so much as awake. Showing outer then wakes only the
    // one whose own flag is on.
    bench.scene.add<Probe>("outer.off", {&trace});
    bench.frame();
    EXPECT_EQ(take(), "");
    EXPECT_TRUE(bench.scene.node("outer.on").activeSelf());
    EXPECT_FALSE(bench.scene.node("outer.off").activeSelf());

    bench.scene.node("outer").setActive(true);
    EXPECT_EQ(take(), "awake enable ");
    // Takes two frames. Start comes with the first of them, just before the first update, and not
    // when the object is shown.
    bench.wait(0.02);
    EXPECT_EQ(take(), "start update update ");

    probe.setEnabled(false);
    bench.frame();
    probe.setEnabled(true);
    EXPECT_EQ(take(), "disable enable ");

    // Called once right after the destruction and once a frame later; neither call may reach the
    // action, which captures by reference.
    const auto callback = probe.guarded([&] { trace += "late"; });
    const Node inner = probe.node();
    bench.scene.node("outer").destroy();
    callback();
    Bus::broadcastIfHeard("WORD", std::string("late"), 1);
    bench.frame();
    callback();
    EXPECT_EQ(take(), "disable destroy ");
    EXPECT_FALSE(inner);
    EXPECT_THROW(bench.scene.node("outer.on"), std::runtime_error);
}

TEST_F(Engine, RoutinesRunAtOnceAndWaitForOneAnother) {
    Probe& probe = quietProbe();
    probe.startRoutine(probe.countTwice());
    EXPECT_EQ(trace, "1");
    bench.wait(0.99);
    EXPECT_EQ(trace, "1");
    // Brings the total to 3.02 seconds, just past the three waits: 1, then 2, then 1 again, then
    // "done".
    bench.wait(2.03);
    EXPECT_EQ(trace, "121done");
}

TEST_F(Engine, ARoutineThatEndsItselfGoesOnOnlyToItsNextWait) {
    Probe& probe = quietProbe();
    const Node node = probe.node();
    // Destruction comes last because the loop uses the same node each round and switches it on
    // again after the ending that hides it.
    const std::function<void()> endings[] = {[&] { probe.stopAllRoutines(); }, [&] { node.setActive(false); },
                                             [&] { node.destroy(); }};
    for (const auto& ending : endings) {
        node.setActive(true);
        const RoutineHandle handle = probe.startRoutine(probe.runInside(ending));
        bench.wait(0.1);
        EXPECT_EQ(take(), "a");
        EXPECT_FALSE(handle.isRunning());
    }
}

TEST_F(Engine, OnlyRealTimePassesDuringAPause) {
    Probe& probe = quietProbe();
    probe.startRoutine(probe.count(2));
    probe.startRoutine(probe.waitForReal());
    bench.runtime.setPaused(true);
    // Longer than the five real seconds, yet nothing is written while paused. The first frame
    // afterwards writes "real", and the second step of count still lacks game time.
    bench.wait(6);
    EXPECT_EQ(trace, "1");
    bench.runtime.setPaused(false);
    bench.frame();
    EXPECT_EQ(trace, "1real");
}

TEST_F(Engine, AnAnswerReachesOnlyARoutineThatStillWaits) {
    Probe& probe = quietProbe();
    // This routine has already posted its reply when it is stopped, so two replies are delivered
    // and only one "7" may appear.
    probe.startRoutine(probe.ask()).stop();
    probe.startRoutine(probe.ask());
    bench.frame();
    EXPECT_EQ(trace, "7");
}

TEST_F(Engine, AnExceptionEndsOnlyItsOwnRoutine) {
    Probe& probe = quietProbe();
    // Thrown in the nested routine, the exception also ends the outer one and is reported once,
    // while the routine started next runs through to "b".
    probe.startRoutine(probe.runInside([] { throw std::runtime_error("broken"); }));
    probe.startRoutine(probe.run([] {}));
    bench.frame();
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(Faults::reported(), std::vector<std::string>{"broken"});
    Faults::clear();
}

TEST_F(Engine, TheBusKeepsOneSignatureAndNeedsAListener) {
    EXPECT_THROW(Bus::broadcast("WORD", std::string("x"), 1), Bus::Error);
    EXPECT_THROW(Bus::removeListener("WORD", 1), Bus::Error);
    // Both probes sit on the same object and listen for themselves, so one broadcast is heard
    // twice.
    quietProbe();
    quietProbe();
    Bus::broadcast("WORD", std::string("x"), 1);
    EXPECT_EQ(trace, "x1 x1 ");
    EXPECT_THROW(Bus::broadcast("WORD"), Bus::Error);
    EXPECT_THROW(Bus::addListener<int>("WORD", [](int) {}), Bus::Error);
}

TEST(Bus, DeliversToThosePresentAtTheCallUntilOneThrows) {
    std::string trace;
    std::vector<Bus::ListenerId> ids;
    ids.push_back(Bus::addListener("PING", [&] {
        // The list is captured by reference and holds all three ids by the time of the broadcast.
        // The listener thus removes itself and the two after it, yet the second is still called,
        // and the third is missed only because the second throws.
        for (const Bus::ListenerId id : ids)
            Bus::removeListener("PING", id);
        trace += "first ";
    }));
    ids.push_back(Bus::addListener("PING", [&] { throw std::range_error(trace += "second"); }));
    ids.push_back(Bus::addListener("PING", [&] { trace += " third"; }));

    EXPECT_THROW(Bus::broadcast("PING"), std::range_error);
    EXPECT_EQ(trace, "first second");
    EXPECT_THROW(Bus::broadcast("PING"), Bus::Error);
}

} // namespace
