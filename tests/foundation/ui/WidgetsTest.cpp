/*
 * Covers small interface parts, some inside the full game and some alone on a Workbench with just
 * the items they need. Game tests wait, tap and restart to see timing and what is remembered,
 * while bench tests call the widget directly and read the resulting nodes. The last test sends
 * real Qt mouse events, because it is about which of two nested views receives a drag.
 */
#include "foundation/ui/AutoPasteInputField.h"
#include "foundation/ui/AvatarWreath.h"
#include "foundation/ui/Progress.h"
#include "foundation/ui/ScrollRectNested.h"
#include "tests/support/Game.h"
#include "tests/support/Workbench.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace {

constexpr char tipCount[] = "SpeechBubble_menu_estate_ShowCount";

TEST(SpeechBubble, ComesQuicklyThreeTimesAndThenOnlyLate) {
    // Two showings are already counted, so this run sees the third and last quick one. It appears
    // between 0.9 and 6.5 seconds and leaves again without a tap.
    Game game({.stored = {{tipCount, 2}}});
    EXPECT_FALSE(game.wait(0.9).isShown("menu.tip.panel"));
    EXPECT_TRUE(game.wait(5.6).isShown("menu.tip.panel"));
    EXPECT_FALSE(game.wait(0.3).isShown("menu.tip.panel"));

    game.restart();
    // With three showings counted, the bubble needs more than 40 seconds to appear. This late
    // showing does not raise the count.
    EXPECT_FALSE(game.wait(40).isShown("menu.tip.panel"));
    game.wait(2).tap("menu.tip.panel");
    EXPECT_FALSE(game.wait(0.4).isShown("menu.tip.panel"));
    EXPECT_EQ(game.stored(tipCount), "3");
}

TEST(AttentionFlag, StaysAwayOnceItsButtonWasUsed) {
    Game game;
    EXPECT_TRUE(game.wait(0.1).isShown("menu.add_question.badge"));
    // The restart shows that the use of the button is remembered beyond the running game.
    game.tap("menu.add_question").restart();
    EXPECT_FALSE(game.wait(0.1).isShown("menu.add_question.badge"));
}

TEST(Glare, SparklesFromItsPoolUnlessMemoryIsLow) {
    // The two sizes lie on either side of the limit: 1500 MB still counts as low.
    for (const int memoryMb : {1500, 1501}) {
        Game game({.adjust = [&](Options&, Surroundings& around) { around.device.known.systemMemoryMb = memoryMb; }});
        bool sparkled = false;
        // A sparkle is visible only for a while, so the test looks every quarter of a second for
        // ten seconds and remembers whether it saw one.
        for (int look = 0; look < 40; ++look)
            sparkled |= game.wait(0.25).isShown("menu.sparkle.0");
        EXPECT_EQ(sparkled, memoryMb > 1500);
        // Asking for an unknown node throws, which shows that the pool has no third sparkle.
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

    // One object goes through all counts, so each call also has to hide the wreath shown by the
    // call before.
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

    // The text cuts 25.9 down to 25, but the dot follows the exact value: 0.259 of a turn is 93.24
    // degrees clockwise from the top, just past the rightmost point, hence a slightly negative y.
    ring.setProgress(0.259f);

    EXPECT_EQ(bench.scene.text("text").text(), "25%");
    EXPECT_NEAR(dot.position().x, 93.9, 0.1);
    EXPECT_NEAR(dot.position().y, -5.2, 0.1);
}

TEST(TextBackground, FollowsTheWidthOfItsText) {
    Game game;
    game.tap("menu.gems_shop").wait(1);
    const auto width = [](const std::string& name) { return Scene::get().node(name).size().x; };
    EXPECT_GT(width("gems_shop.daily.tag"), width("gems_shop.video.tag")) << "+10 is wider than +5";
    // The tag has to be wider than the amount and the gem together, as it lies behind both.
    EXPECT_GT(width("gems_shop.video.tag"), width("gems_shop.video.amount") + width("gems_shop.video.gem"));
}

TEST(AutoPaste, TakesOnlyLettersAndDigits) {
    Game game;
    const InputField field = Scene::get().inputField("add_question.a");
    field.add<AutoPasteInputField>({field});
    game.tap("menu.add_question");
    // "a-b" is refused as a whole and not reduced to its letters, so the field keeps the text of
    // the case before. The order of the cases therefore matters.
    for (const auto& [clipboard, expected] : {std::pair{"Ab12", "Ab12"}, {"a-b", "Ab12"}, {"", ""}}) {
        game.device.clipboardText = clipboard;
        // Tapping the other field first takes the focus away, so that the second tap enters this
        // field anew.
        game.tap("add_question.b").tap("add_question.a");
        EXPECT_EQ(field.text(), expected);
    }
}

/// Presses in the middle of the window, moves by `first` and then up and to the left, all in pixels, and lets go.
void dragFromTheMiddle(QPointF first) {
    QWindow* window = QGuiApplication::topLevelWindows().constLast();
    QPointF point(window->width() / 2, window->height() / 2);
    const std::pair<QEvent::Type, QPointF> steps[] = {{QEvent::MouseButtonPress, {}},
                                                      {QEvent::MouseMove, first},
                                                      {QEvent::MouseMove, {-20, -20}},
                                                      {QEvent::MouseButtonRelease, {}}};
    for (const auto& [type, way] : steps) {
        // Each step is relative to the one before, so the point adds up along the way, and the
        // release happens where the last move ended.
        point += way;
        // Qt names the button that caused an event and, separately, those held down during it. A
        // move has no causing button but still holds the left one; a release is the reverse.
        QMouseEvent event(type, point, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &event);
    }
}

TEST(NestedScrolling, ADragStaysWithTheViewThatItBeganFor) {
    Workbench bench(R"(
        Flickable {
            objectName: "outer"; anchors.fill: parent; contentHeight: 3000
            Flickable {
                objectName: "inner"; width: 1080; height: 3000; contentWidth: 3000; interactive: false
                DragSurface { objectName: "surface"; width: 3000; height: 3000 }
            }
        })");
    const DragArea surface(bench.scene.node("surface"));
    bench.scene.add<ScrollRectNested>("inner", {surface, bench.scene.scrollView("outer")});
    bench.frame();
    const auto movedBy = [&](QPointF first) {
        // The surface lies inside both views, so its world position moves whichever of them
        // scrolls.
        const Vec2 before = surface.worldPosition();
        dragFromTheMiddle(first);
        return surface.worldPosition() - before;
    };

    // The first move decides the direction. Here -30 and -20 pixels across make -50, which is -100
    // scene units, and the vertical part is ignored. An equal first move, as in the third drag,
    // goes to the inner, sideways view.
    EXPECT_EQ(movedBy({-30, -5}), Vec2(-100, 0));
    EXPECT_EQ(movedBy({-5, -30}), Vec2(0, 100));
    EXPECT_EQ(movedBy({-30, -30}), Vec2(-100, 0));
}

} // namespace
