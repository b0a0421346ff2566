/*
 * Plays each animation type on a single picture, moves time forward and measures scale, angle,
 * alpha, position or colour. The same component is reused with another type, which takes effect at
 * the next PlayAnimation. The remaining tests cover what stopping restores and how fading in
 * depends on the automatic start.
 */
#include "foundation/ui/UIAnimation.h"

#include "tests/support/Workbench.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Type = UIAnimation::AnimationType;

struct Animation : testing::Test {
    Workbench bench{"Picture { objectName: 'picture'; width: 100; height: 100 }"};
    Image picture = bench.scene.image("picture");
};

TEST_F(Animation, EachRecipeIsWhereItShouldBeInItsSecondRound) {
    const auto scale = [&] { return picture.scale().x; };
    // Folds the angle into -180 to 180, so that 345 degrees reads as -15 however many turns came
    // before.
    const auto angle = [&] { return std::remainder(picture.rotation(), 360.f); };
    const auto alpha = [&] { return picture.alpha(); };
    // Where the time is a sum, the first number is the length of a full round and the second the
    // moment within the next. The two ZeroToOne types are measured during their first run: 0.1 s
    // is a fifth of the way through a scaling of half a second.
    const struct {
        Type type;
        float seconds;
        std::function<float()> measure;
        float expected;
    } cases[] = {
        {Type::PopUpAndRotate, 2.7f + 1.4f, angle, -15},
        {Type::CircularRotation, 2 + 0.5f, angle, 90},
        {Type::SimpleRotation, 0.6f + 0.3f, angle, -15},
        {Type::SimplePopUp, 1.5f + 0.5f, scale, 1.2f},
        {Type::JumpSquash, 2 + 0.5f, [&] { return picture.position().y; }, 50},
        {Type::Heartbeat, 1.7f + 0.55f, scale, 1.1f},
        {Type::ScaleZeroToOne, 0.1f, scale, Tweens::eased(Ease::OutBack, 0.2f)},
        {Type::FadeZeroToOne, 0.25f, alpha, 0.75f},
        {Type::FadeRangeLoop, 1 + 0.5f, alpha, 0.6f},
        {Type::ColorLerp, 1 + 0.5f, [&] { return picture.color().b; }, 4.f / 255},
    };
    auto& animation = picture.add<UIAnimation>({});
    for (const auto& [type, seconds, measure, expected] : cases) {
        animation.animationType = type;
        animation.PlayAnimation();
        Tweens::step(seconds);
        EXPECT_NEAR(measure(), expected, 0.02) << static_cast<int>(type);
        animation.StopAnimation();
        // Stopping leaves the angle as it is, so it is cleared by hand or the next type would
        // start tilted.
        picture.setRotation(0);
    }
}

TEST_F(Animation, StoppingRestoresTheScaleButLeavesTheTilt) {
    auto& animation = picture.add<UIAnimation>({});
    // Nothing calls PlayAnimation here: the default settings start the animation by themselves.
    bench.wait(0.9);

    animation.StopAnimation();
    bench.wait(1);

    EXPECT_EQ(picture.scale().x, 1);
    EXPECT_GT(picture.rotation(), 10);
}

TEST_F(Animation, WhatFadesInStartsHiddenAgainAndWaitsForItsSwitch) {
    auto& animation = picture.add<UIAnimation>({.animationType = Type::FadeZeroToOne});
    bench.wait(1);
    picture.setActive(false);
    // Deactivating puts the alpha back to 0, so the picture does not flash up when it is activated
    // again.
    EXPECT_EQ(picture.alpha(), 0);

    animation.autoStartAnimation = false;
    picture.setActive(true);
    bench.wait(1);
    EXPECT_EQ(picture.alpha(), 0);

    animation.autoStartAnimation = true;
    // A target above 1 still ends at an alpha of 1.
    animation.SetFadeTargetAlpha(1.5f);
    animation.PlayAnimation();
    bench.wait(1);
    EXPECT_EQ(picture.alpha(), 1);
}

} // namespace
