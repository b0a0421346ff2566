/*
 * Shows and hides a dialog through its animator and checks scale, position and which buttons can
 * be reached at moments during and after the movement. The animator works on the panel and
 * backdrop it is given; added to a plain button without them, it moves the button itself.
 */
#include "foundation/ui/UIDialogAnimator.h"

#include "tests/support/Workbench.h"

#include <gtest/gtest.h>

namespace {

struct DialogAnimator : testing::Test {
    Workbench bench{"Button { objectName: 'behind' } Dialog { objectName: 'dialog' }"};
    Node dialog = bench.scene.node("dialog");
    Node panel = dialog.child("panel");
    Graphic backdrop = dialog.child<Graphic>("backdrop");
    // Members are initialised in the order of declaration, so panel and backdrop have to stand
    // above the animator that receives them.
    UIDialogAnimator& animator = dialog.add<UIDialogAnimator>({.targetTransform = panel, .backgroundImage = backdrop});
    Button close = dialog.child<Button>("close");
    Button behind = bench.scene.button("behind");
};

TEST_F(DialogAnimator, GrowsWithAnOvershootAndTakesNoTapsOnItsWayOut) {
    animator.Show();
    EXPECT_EQ(panel.scale().x, 0);
    EXPECT_EQ(backdrop.alpha(), 0);
    bench.wait(0.35);
    EXPECT_GT(panel.scale().x, 1);
    bench.wait(0.2);
    EXPECT_EQ(panel.scale().x, 1);
    EXPECT_EQ(backdrop.alpha(), 1);
    EXPECT_TRUE(close.isReachable());

    animator.Hide();
    bench.wait(0.05);
    // While the dialog shrinks, its own button is already dead, yet the dialog still covers the
    // one behind until it is inactive.
    EXPECT_FALSE(close.isReachable());
    EXPECT_FALSE(behind.isReachable());
    bench.wait(0.3);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(behind.isReachable());
}

TEST_F(DialogAnimator, ShownAgainWhileHidingItComesBack) {
    animator.ShowInstantly();
    animator.Hide();
    bench.wait(0.1);

    animator.Show();

    // The dialog grows from zero again and not from the size it had shrunk to. The second that
    // follows outlasts the interrupted hiding, which must no longer deactivate the dialog.
    EXPECT_EQ(panel.scale().x, 0);
    bench.wait(1);
    EXPECT_TRUE(close.isReachable());
}

TEST_F(DialogAnimator, SlidesInFromOneSideAndOutToAnother) {
    using Type = UIDialogAnimator::AnimationType;
    auto& slider = behind.add<UIDialogAnimator>(
        {.showAnimationType = Type::SlideFromBottom, .hideAnimationType = Type::SlideFromRight});

    slider.Show();
    EXPECT_EQ(behind.position(), Vec2(0, -200));
    slider.Hide();
    // Hiding right after showing drops the unfinished slide: the button jumps to its resting place
    // and leaves from there.
    EXPECT_EQ(behind.position(), Vec2(0, 0));
    bench.wait(0.35);
    EXPECT_EQ(behind.position(), Vec2(200, 0));
    EXPECT_FALSE(behind.activeSelf());
}

} // namespace
