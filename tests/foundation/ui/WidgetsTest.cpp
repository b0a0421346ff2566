#include "foundation/ui/AutoPasteInputField.h"
#include "foundation/ui/AvatarWreath.h"
#include "foundation/ui/Progress.h"
#include "foundation/ui/ScrollRectNested.h"
#include "tests/support/Game.h"
#include "tests/support/Workbench.h"

#include <algorithm>

namespace {

constexpr char tipCount[] = "SpeechBubble_menu_estate_ShowCount";

TEST(SpeechBubble, ComesQuicklyThreeTimesAndThenOnlyLate) {
    Game game({.stored = {{tipCount, 2}}});
    EXPECT_FALSE(game.wait(0.9).isShown("menu.tip.panel"));
    EXPECT_TRUE(game.wait(5.6).isShown("menu.tip.panel"));
    EXPECT_FALSE(game.wait(0.3).isShown("menu.tip.panel"));

    game.restart();
    EXPECT_FALSE(game.wait(40).isShown("menu.tip.panel"));
    game.wait(2).tap("menu.tip.panel");
    EXPECT_FALSE(game.wait(0.4).isShown("menu.tip.panel"));
    EXPECT_EQ(game.stored(tipCount), "3");
}

TEST(AttentionFlag, StaysAwayOnceItsButtonWasUsed) {
    Game game;
    EXPECT_TRUE(game.wait(0.1).isShown("menu.add_question.badge"));
    game.tap("menu.add_question").restart();
    EXPECT_FALSE(game.wait(0.1).isShown("menu.add_question.badge"));
}

TEST(Glare, SparklesFromItsPoolUnlessMemoryIsLow) {
    for (const int memoryMb : {1500, 1501}) {
        Game game({.adjust = [&](Options&, Surroundings& around) { around.device.known.systemMemoryMb = memoryMb; }});
        bool sparkled = false;
        for (int look = 0; look < 40; ++look)
            sparkled |= game.wait(0.25).isShown("menu.sparkle.0");
        EXPECT_EQ(sparkled, memoryMb > 1500);
        EXPECT_THROW(Scene::get().node("menu.sparkle.2"), std::runtime_error);
    }
}

TEST(Wreath, GrowsRicherWithTheCount) {
    Workbench bench("Repeater { model: 3; Picture { objectName: 'wreath.' + index } }");
    Scene& scene = bench.scene;
    const AvatarWreath::View view{scene.image("wreath.0"), scene.image("wreath.1"), scene.image("wreath.2")};
    const Image wreaths[] = {view.wreath1, view.wreath2, view.wreath3};
    const struct {
        int count, wreath;
        Color color;
    } cases[] = {{11, 0, view.bronze}, {29, 0, view.bronze}, {30, 0, view.silver},
                 {59, 0, view.silver}, {60, 0, view.gold},   {99, 0, view.gold},
                 {100, 1, view.gold},  {249, 1, view.gold},  {250, 2, view.gold}};

    AvatarWreath wreath(view);
    for (const auto& [count, shown, color] : cases) {
        wreath.wreathCreate(count);
        EXPECT_EQ(std::ranges::count_if(wreaths, &Node::activeSelf), 1) << count;
        EXPECT_TRUE(wreaths[shown].activeSelf() && wreaths[shown].color() == color) << count;
    }
    wreath.wreathCreate(10);
    EXPECT_TRUE(std::ranges::none_of(wreaths, &Node::activeSelf));
}

TEST(ProgressRing, TruncatesItsPercentageAndRunsItsDotClockwise) {
    Workbench bench("Ring { objectName: 'ring' } Figure { objectName: 'text' } Item { objectName: 'dot' }");
    const Node dot = bench.scene.node("dot");
    Progress ring({.field = bench.scene.image("ring"), .text = bench.scene.text("text"), .dot_end = dot});

    ring.setProgress(0.259f);

    EXPECT_EQ(bench.scene.text("text").text(), "25%");
    EXPECT_NEAR(dot.position().x, 93.9, 0.1);
    EXPECT_NEAR(dot.position().y, -5.2, 0.1);
}

TEST(AutoPaste, TakesOnlyLettersAndDigits) {
    Game game;
    const InputField field = Scene::get().inputField("add_question.a");
    field.add<AutoPasteInputField>({field});
    game.tap("menu.add_question");
    for (const auto& [clipboard, expected] : {std::pair{"Ab12", "Ab12"}, {"a-b", "Ab12"}, {"", ""}}) {
        game.device.clipboardText = clipboard;
        game.tap("add_question.b").tap("add_question.a");
        EXPECT_EQ(field.text(), expected);
    }
}

TEST(NestedScrolling, ADragStaysWithTheViewThatItBeganFor) {
    Game game;
    const Node tile = Scene::get().node("stats.iq");
    Scene::get().text("stats.duels.caption").setText("A caption far too long for its tile");
    Scene::get().node("stats").setSize({984, 900});
    game.wait(0.1);
    auto& nested = Scene::get().component<ScrollRectNested>("stats.tiles");
    const auto drag = [&](Vec2 first) {
        const Vec2 before = tile.worldPosition();
        nested.OnBeginDrag(first);
        nested.OnDrag({-40, 40});
        nested.OnEndDrag();
        return tile.worldPosition() - before;
    };

    EXPECT_EQ(drag({-9, 2}), Vec2(-40, 0));
    EXPECT_EQ(drag({-2, 9}), Vec2(0, 40));
    EXPECT_EQ(drag({-5, 5}), Vec2(-40, 0));
}

} // namespace
