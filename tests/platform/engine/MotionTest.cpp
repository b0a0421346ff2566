/*
 * Checks tweens, sequences and the state animator by moving the bench's clock by known amounts and
 * comparing positions, scales, angles and alpha with values worked out by hand. Tweens act on two
 * plain items; the animator runs a small set of clips, and its listeners write each state left
 * (-), state entered (+) and clip event (!) into one string. One large frame is used where
 * leftover time must carry over from one step to the next.
 */
#include "platform/engine/Tween.h"
#include "tests/support/Workbench.h"

#include <gtest/gtest.h>

namespace {

struct Tweening : testing::Test {
    Workbench bench{R"(Item { objectName: "box"; width: 100; height: 100 } Item { objectName: "other" })"};
    Node box = bench.scene.node("box");
    Node other = bench.scene.node("other");
};

TEST_F(Tweening, StartsFromTheValueAtItsStartAndEndsExactly) {
    int completions = 0;
    // The start value is read when the delay ends, so the move to 100 made during the delay
    // counts. Half a second into the move, out-quad gives 1 - 0.5 * 0.5 = 0.75, and 100 + 0.3 *
    // 0.75 = 100.225. The y of 7 is left as it was.
    Tweens::moveX(box, 0.3f, 1).delay(1).relative().onComplete([&] { ++completions; });
    bench.wait(0.5);
    box.setPosition({100, 7});
    bench.wait(1);
    EXPECT_NEAR(box.position().x, 100.225f, 1e-3) << "out-quad, half way";
    bench.wait(1);
    EXPECT_EQ(box.position(), (Vec2{100 + 0.3f, 7}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ASequencePassesLeftoverTimeOnAndLoops) {
    int calls = 0;
    // One round lasts 0.4 seconds: the joined scale ends at 0.15, where the call falls, the wait
    // ends at 0.2 and the second move at 0.4. At 0.25 that move is a quarter done, so x is 10 +
    // 100 / 4 = 35.
    Tweens::sequence(box)
        .append(Tweens::moveX(box, 10, 0.1f))
        .join(Tweens::scale(box, 2, 0.15f))
        .call([&] { ++calls; })
        .wait(0.05f)
        .append(Tweens::moveX(box, 110, 0.2f).ease(Ease::Linear))
        .loop();
    bench.frame(0.25);
    EXPECT_NEAR(box.position().x, 35, 1e-3);
    EXPECT_EQ(box.scale(), (Vec2{2, 2}));
    // Now at 0.45, which is 0.05 into the second round. The first move is half way from 0 again,
    // at 10 * 0.75, and not on its way back from 110.
    bench.frame(0.2);
    EXPECT_NEAR(box.position().x, 7.5, 1e-3) << "from the first start value again";
    bench.frame(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweening, TurnsTheShortWayUnlessToldToSpin) {
    // From 350 to 10 the short way is 20 degrees upwards, so half way is 360, read back as 0. A
    // spin keeps its sign and its full turn.
    box.setRotation(350);
    Tweens::rotate(box, 10, 1).ease(Ease::Linear);
    Tweens::spin(other, -360, 1).ease(Ease::Linear);
    bench.wait(0.5);
    EXPECT_NEAR(box.rotation(), 0, 1e-2);
    EXPECT_NEAR(other.rotation(), -180, 1e-2);
}

TEST_F(Tweening, APunchComesBack) {
    // With both last arguments at 0 the full punch is reached after a third of the time, and the
    // scale then returns to exactly 1.
    Tweens::punchScale(box, {0.3f, 0.3f}, 0.3f, 0, 0);
    bench.wait(0.1);
    EXPECT_NEAR(box.scale().x, 1.3, 1e-3);
    bench.wait(0.2);
    EXPECT_EQ(box.scale(), (Vec2{1, 1}));
}

TEST_F(Tweening, KillingByTargetSparesSequencesAndCompletingAppliesTheEnd) {
    bool completed = false;
    const Tween loose = Tweens::moveY(box, 50, 1);
    const Sequence sequence =
        Tweens::sequence(box).append(Tweens::moveX(box, 9, 1)).onComplete([&] { completed = true; });
    // Ends the single tween on box but neither the sequence nor the move inside it. The final y of
    // 0 shows that the killed tween moved nothing.
    Tweens::kill(box);
    EXPECT_FALSE(loose.isActive());
    sequence.complete();
    EXPECT_TRUE(completed);
    bench.wait(1);
    EXPECT_EQ(box.position(), (Vec2{9, 0}));
}

TEST_F(Tweening, CallbacksMayKillTheirOwnSequenceOrItsTarget) {
    std::string trace;
    Sequence first = Tweens::sequence(box);
    // Killing from inside a callback must also keep back the callback queued right behind it.
    first.call([&] { first.kill(); }).call([&] { trace += "killed"; });
    Sequence second = Tweens::sequence(box);
    second.call([&] { second.complete(); }).wait(1).onComplete([&] { trace += "once"; });
    // Destroying the target in mid-sequence must be harmless to the step that follows, and the
    // tween below on the same node ends without reporting completion.
    Tweens::sequence(box).call([&] { other.destroy(); }).append(Tweens::scale(other, 2, 0));
    Tweens::scale(other, 3, 0.05f).onComplete([&] { trace += "destroyed"; });
    bench.wait(2);
    EXPECT_EQ(trace, "once");
}

struct Animating : testing::Test {
    Animating() {
        animator.onStateEnter([this](const std::string& state) { trace += "+" + state; });
        animator.onStateExit([this](const std::string& state) { trace += "-" + state; });
        animator.onClipEvent([this](const std::string& name) { trace += "!" + name; });
        // Enters the first state, whose "+idle" is then cleared, so each test starts from an empty
        // trace.
        bench.frame();
        trace.clear();
    }

    std::string trace;
    Workbench bench{R"(StateAnimator { objectName: "answer"; clips: ({
        idle: { next: [{ trigger: "clicked", to: "chosen" }, { parameter: "open", to: "open" }] },
        chosen: { tracks: { opacity: [[0, 0], [1, 0.5, "Linear"]] }, events: [[0.5, "tick"]],
                  next: { trigger: "correct", to: "correct", atEnd: true } },
        correct: { length: 1, next: "idle" },
        open: { next: { parameter: "open", is: false, to: "idle" } } }) })"};
    Animator animator = bench.scene.animator("answer");
};

TEST_F(Animating, ATriggerWaitsUntilATransitionTakesIt) {
    // At double speed 0.3 seconds are 0.6 of the clip: past the tick at 0.5, with opacity at 0.5 *
    // 0.6 = 0.3. The early "correct" is kept until chosen ends, and both clips are over after one
    // second.
    animator.setSpeed(2);
    animator.setTrigger("clicked");
    animator.setTrigger("correct");
    bench.wait(0.3);
    EXPECT_EQ(trace, "-idle+chosen!tick");
    EXPECT_NEAR(animator.groupAlpha(), 0.3, 0.02);
    bench.wait(0.75);
    EXPECT_EQ(trace, "-idle+chosen!tick-chosen+correct-correct+idle");
    EXPECT_EQ(animator.groupAlpha(), 1) << "a property that no clip moves is at rest";
}

TEST_F(Animating, DeactivatingForgetsEverythingEvenFromAListener) {
    // Added beside the fixture's listener, which still writes "-idle". Switching off here stops
    // the change before "+open", and since the flag is forgotten too, the animator stays in idle
    // when switched on again.
    animator.onStateExit([&](const std::string&) { animator.setActive(false); });
    animator.setBool("open", true);
    animator.setTrigger("correct");
    bench.wait(0.1);
    animator.setActive(true);
    bench.wait(0.1);
    EXPECT_EQ(trace, "-idle+idle");
    EXPECT_THROW(animator.play("missing"), std::runtime_error);
}

} // namespace
