/*
 * Checks text markup, the widgets and the ways of drawing them, mostly against a real window that
 * the bench opens from a snippet of scene markup. Input tests send mouse and key events straight
 * to that window. Drawing tests let frames run, capture the window and compare single pixels or
 * whole pictures. The two longest film one scene twice, with a drawing method switched off and on,
 * and require both films to look alike.
 */
#include "platform/desktop/ui/GameWindow.h"
#include "platform/desktop/ui/PictureItem.h"
#include "platform/desktop/ui/RasterItem.h"
#include "platform/engine/Markup.h"
#include "tests/support/Workbench.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Scene positions have y pointing up and window points have it down, at two units to a point:
// (300, 100) becomes (150, 910). The events are handled before sendEvent returns, so the caller
// can check the result at once.
void click(Workbench& bench, const Node& node) {
    const Vec2 place = node.worldPosition();
    const QPointF point(place.x / 2, (1920 - place.y) / 2);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, point, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&bench.runtime.window(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, point, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&bench.runtime.window(), &release);
}

// Sends presses without releases, so it works only for what reacts to the press itself.
void press(Workbench& bench, std::initializer_list<int> keys) {
    for (const int key : keys) {
        QKeyEvent event(QEvent::KeyPress, key, {});
        QCoreApplication::sendEvent(&bench.runtime.window(), &event);
    }
}

TEST(Markup, WhatIsNotATagIsText) {
    // A tag is dropped only if its name is known and its value makes sense; otherwise the whole
    // tag stays as text. In "<<b>>" the outer signs are text around a real tag, and a closing tag
    // with nothing open just vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><br><color=#FEA402>b</color><size=45>c</size><size=450%>d<sprite=1>", "a\nbcd"},
        {"1 < 2 > 0 <b", "1 < 2 > 0 <b"},
        {"<<b>>", "<>"},
        {"</color></size>x", "x"},
        {"<img src=x><color=#12><size=-1><size=nan><sprite=9>", "<img src=x><color=#12><size=-1><size=nan><sprite=9>"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(Markup::strip(text), plain);

    // In markup alpha comes last, in the style it comes first: #11223380 turns into 0x80112233,
    // and six digits get full alpha. Closing the inner colour brings back the outer one for "c".
    const auto spans = Markup::parse("<color=#11223380>a<color=#445566>b</color>c");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[1].style.argb, 0xFF445566);
    EXPECT_EQ(spans[2].style.argb, 0x80112233);
}

TEST(Widgets, ALabelShrinksUntilItsTextFits) {
    Workbench bench(R"(Label { objectName: "label"; width: 400; height: 130; size: 75; minSize: 35 })");
    const Text label = bench.scene.text("label");
    label.setText("Short");
    EXPECT_EQ(label.fontSize(), 75);
    EXPECT_EQ(label.lineCount(), 1);

    label.setText("Donaudampfschiff und mehr");
    // The longer text may wrap as well as shrink, and it settles on two lines at a size above the
    // minimum.
    EXPECT_LT(label.fontSize(), 53);
    EXPECT_GT(label.fontSize(), 35);
    EXPECT_EQ(label.lineCount(), 2);
    // More than twice the label's width: the preferred size is that of the text before it is
    // wrapped to the label.
    EXPECT_GT(label.preferredSize().x, 800);

    // Without automatic sizing the given size holds, even one below minSize.
    label.setAutoSize(false);
    label.setFontSize(20);
    EXPECT_EQ(label.lineCount(), 1);
}

TEST(Widgets, CopiesAreNamedTranslatedAndLaidOut) {
    Workbench bench(R"(
        Item { objectName: "page"; property bool open: true; visible: open; Column { objectName: "list" } }
        Prototype { objectName: "row"
            Item { width: 100; height: 200
                Label { objectName: ".title"; key: "hello" }
                Icon { objectName: ".mark"; visible: false } } })");
    bench.scene.setTranslator([](const std::string& key) { return key + "!"; });
    bench.scene.node("page").setLook("open", false);
    const Node list = bench.scene.node("list");
    const Node first = bench.scene.prototype("row").instantiate(list);
    // The given name replaces that of the prototype, and the parts follow it: ".title" is found as
    // "list.last.title".
    const Node second = bench.scene.prototype("row").instantiate(list, "list.last");

    EXPECT_EQ(bench.scene.text("list.last.title").text(), "hello!");
    // activeSelf looks at the item's own flag, so the title counts as active although the page
    // around it is hidden at this point.
    EXPECT_TRUE(first.child("title").activeSelf());
    EXPECT_FALSE(first.child("mark").activeSelf());
    EXPECT_THROW(first.child<Button>("title"), std::runtime_error);

    bench.scene.node("page").setLook("open", true);
    // The column puts the second row 200 below the first, and y points up, hence the positive
    // difference.
    EXPECT_EQ(first.worldPosition().y - second.worldPosition().y, 200);
    second.setWorldPosition(first.worldPosition());
    // A position counts from the place the column gave the row, so moving it up onto the first row
    // reads as (0, 200).
    EXPECT_EQ(second.position(), (Vec2{0, 200}));
}

TEST(Widgets, OnlyWhatAPlayerCanReachTakesInput) {
    Workbench bench(R"(
        Item { objectName: "screen"; Button { objectName: ".play"; x: 300; y: 100 } }
        Dialog { objectName: "dialog" })");
    const Button play = bench.scene.button("screen.play");
    const Node screen = bench.scene.node("screen");
    const Node dialog = bench.scene.node("dialog");
    int clicks = 0;
    play.onClick([&] { ++clicks; });
    // Key events reach the focused item only in an active window, and the frame lets the
    // activation take effect.
    bench.runtime.window().requestActivate();
    bench.frame();

    // Each entry puts one obstacle in the way with true and removes it with false, so that the
    // next one is tested alone: the screen or the button itself switched off, made transparent or
    // shrunk to nothing, or a dialog on top.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { screen.setActive(!on); },           [&](bool on) { play.setInteractable(!on); },
        [&](bool on) { screen.setTakesInput(!on); },       [&](bool on) { screen.setGroupAlpha(on ? 0 : 1); },
        [&](bool on) { play.setScale(on ? 0.0f : 1.0f); }, [&](bool on) { dialog.setActive(on); }};
    for (const auto& obstacle : obstacles) {
        clicks = 0;
        click(bench, play);
        // Tab moves the focus to the button and Return presses it, which with the mouse click
        // makes two. The focus is thus already there when the obstacle arrives and only Return is
        // sent.
        press(bench, {Qt::Key_Tab, Qt::Key_Return});
        EXPECT_EQ(clicks, 2);

        obstacle(true);
        press(bench, {Qt::Key_Return});
        click(bench, play);
        EXPECT_EQ(clicks, 2);
        EXPECT_FALSE(play.isReachable());
        obstacle(false);
    }

    bench.scene.button("dialog.close").onClick([&] { dialog.setActive(false); });
    dialog.setActive(true);
    press(bench, {Qt::Key_Escape});
    EXPECT_FALSE(dialog.activeSelf());
}

TEST(Widgets, APictureIsTintedAndFilledClockwise) {
    Workbench bench(R"(Picture { objectName: "pie"; width: 200; height: 200; fillMethod: Picture.Radial })");
    const Image pie = bench.scene.image("pie");
    pie.setSprite(Sprite::fromPixels({1, 1, {{255, 255, 255, 255}}}));
    pie.setColor({100, 0, 0});
    pie.setFillAmount(0.25f);

    // The picture covers 100 by 100 pixels of the window. A quarter, filled clockwise from the
    // top, is its upper right: (75, 25) shows the tint without green, and (25, 25) the white
    // behind.
    const Pixels screen = bench.runtime.captureScreen();
    EXPECT_EQ(screen.data[25 * screen.width + 75].g, 0);
    EXPECT_EQ(screen.data[25 * screen.width + 25].g, 255);
    EXPECT_EQ(pie.color().r, 100);
}

// A wholly transparent picture leaves the scene graph, and comes back as it was, whichever way it faded.
TEST(Widgets, APictureFadedOutShowsAgainAsItWas) {
    Workbench bench(R"(Picture { objectName: "spot"; width: 200; height: 200; opacity: 0 })");
    const Image spot = bench.scene.image("spot");
    spot.setSprite(Sprite::fromPixels({1, 1, {{255, 0, 0, 255}}}));
    // Red over the white behind it.
    const auto green = [&] {
        bench.runtime.frame(true);
        const Pixels screen = bench.runtime.captureScreen();
        return screen.data[50 * screen.width + 50].g;
    };
    EXPECT_EQ(green(), 255);
    spot.setGroupAlpha(1);
    EXPECT_EQ(green(), 0);
    spot.setGroupAlpha(0);
    EXPECT_EQ(green(), 255);
    // Half of the white comes through: 255 / 2 is about 128.
    spot.setGroupAlpha(0.5f);
    EXPECT_NEAR(green(), 128, 2);
    // Fades by the colour's alpha instead of the group's, and the steps after it undo both.
    spot.setColor({1, 1, 1, 0});
    EXPECT_EQ(green(), 255);
    spot.setColor({1, 1, 1, 1});
    spot.setGroupAlpha(1);
    EXPECT_EQ(green(), 0);
}

// A ticker follows the game's time in whole steps of its rate, and reads 0 while it does not run: what depends on it is
// worked out again only when it steps.
TEST(Widgets, ATickerStepsAtItsRateAndRestsAtNoughtWhenStopped) {
    Workbench bench(R"(Item {
        id: probe
        objectName: "probe"
        property int steps: 0
        Ticker { objectName: "ticker"; rate: 12; onTimeChanged: probe.steps++ }
    })");
    auto* probe = bench.runtime.window().contentItem()->findChild<QObject*>("probe");
    auto* ticker = probe->findChild<QObject*>("ticker");
    const auto time = [&] { return ticker->property("time").toDouble(); };
    for (int frame = 1; frame <= 62; ++frame) {
        bench.frame(1.0 / 60);
        bench.runtime.frame(true);
        // Away from the steps, where the sums of the frames' lengths could fall either side.
        if (frame % 5 == 2) {
            // The inner division drops the remainder on purpose: twelve steps a second are one
            // every five frames, so frame 62 reads 12 / 12.0 = 1.
            EXPECT_DOUBLE_EQ(time(), (frame / 5) / 12.0) << "frame " << frame;
        }
    }
    EXPECT_EQ(probe->property("steps").toInt(), 12);

    ticker->setProperty("running", false);
    EXPECT_EQ(time(), 0);
    bench.frame(1.0 / 60);
    bench.runtime.frame(true);
    EXPECT_EQ(time(), 0);
    // Falling back to 0 is a change of time as well, and adds the thirteenth step.
    EXPECT_EQ(probe->property("steps").toInt(), 13);
}

// Drawn in one layer of their own, falling and turning particles look as they do with a picture each whenever the
// layer is drawn, which is on every other frame at 60 frames a second; a picture each changes the window on every one.
TEST(Widgets, ParticlesInOneLayerLookAsWithAPictureEach) {
    // Runs the scene for four seconds and returns seven shots, the number of visible pictures
    // under the emitter and the number of frames that changed the window. The argument is pasted
    // into the scene as the value of layered.
    const auto filmed = [](const char* layered) {
        Workbench bench(std::string(R"(Rectangle {
            width: 1080; height: 1920; color: "#15324D"
            Emitter {
                objectName: "snow"; y: 300; width: 1080; height: 120; visible: true; layered: )") +
                        layered + R"(
                sources: ["holidays/snowflake"]; playOnEnable: true; loop: true; count: 16; duration: 1.5
                lifetime: 1.5; particleSize: 36; speed: 90; direction: 270; spread: 40; gravity: 0; drag: 0; spin: 60
            }
        })");
        std::vector<Pixels> frames;
        int changed = 0;
        Pixels last;
        for (int frame = 1; frame <= 240; ++frame) {
            // A window that changes its size gets the layer drawn anew at once, on a frame that it would skip.
            if (frame == 121)
                bench.runtime.window().resize(270, 480);
            bench.frame(1.0 / 60);
            bench.runtime.frame(true);
            // The layer is drawn on the first frame and then on every other one, from the second.
            if (frame % 40 == 0 || frame == 121)
                frames.push_back(bench.runtime.captureScreen());
            // Over the last second.
            if (frame >= 180) {
                // Frame 180 only gives the first picture to compare with, which leaves 60
                // comparisons. The test on the frame comes first so that memcmp does not run while
                // last is still empty.
                Pixels now = bench.runtime.captureScreen();
                changed += frame > 180 &&
                           std::memcmp(now.data.data(), last.data.data(), now.data.size() * sizeof(Pixels::Pixel)) != 0;
                last = std::move(now);
            }
        }
        const auto* emitter = bench.runtime.window().contentItem()->findChild<QQuickItem*>("snow");
        const QList<QQuickItem*> parts = emitter->childItems();
        // Only direct children of the emitter are looked at; with a layer none of them may be a
        // visible picture.
        const auto pictures = std::ranges::count_if(parts, [](const QQuickItem* part) {
            return part->isVisible() && qobject_cast<const desktop::PictureItem*>(part);
        });
        return std::tuple{frames, pictures, changed};
    };
    const auto [pictureEach, pictures, everyFrame] = filmed("false");
    const auto [oneLayer, none, everyOther] = filmed("true");
    EXPECT_GT(pictures, 8);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(everyFrame, 60);
    EXPECT_EQ(everyOther, 30);

    ASSERT_EQ(pictureEach.size(), oneLayer.size());
    for (std::size_t shot = 0; shot < oneLayer.size(); ++shot) {
        // Pixels with more red than the dark background are counted as snow, so that two empty
        // shots cannot pass as alike.
        int snowy = 0;
        int unlike = 0;
        for (std::size_t i = 0; i < oneLayer[shot].data.size(); ++i) {
            const Pixels::Pixel& a = pictureEach[shot].data[i];
            const Pixels::Pixel& b = oneLayer[shot].data[i];
            snowy += a.r > 0x40;
            // Allows each channel a difference of 2. The comparison goes pixel by pixel, so it
            // relies on both runs producing the same particles.
            unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
        EXPECT_GT(snowy, 300) << "shot " << shot;
        EXPECT_EQ(unlike, 0) << "shot " << shot;
    }
}

// Under the software renderer a picture at rest is copied onto the window's pixels, where the renderer itself would
// filter it as if it were scaled: the window looks the same either way, and as drawn frame by frame, only where
// something changed, as painted whole. Pictures that move, grow, turn, fade, or move inside a clip are among them, and
// fades that hold, change and hold again.
TEST(Widgets, PicturesCopiedOntoThePixelsLookAsTheRenderersOwn) {
    const auto filmed = [](bool copied) {
        // The switch belongs to the class and not to an item, so it is set before the scene is
        // built and put back on at the end for the tests that follow.
        desktop::RasterItem::setCopiedOntoPixels(copied);
        Workbench bench(R"(Rectangle {
            width: 1080; height: 1920; color: "#15324D"
            Picture { x: -156; y: -54; width: 720; height: 720; source: "items/glow"; color: Qt.alpha("gold", 0.26) }
            Picture { x: 48; y: 150; width: 312; height: 312; source: "mascot/host"; opacity: 0.7 }
            Picture { objectName: "fading"; x: 560; y: 170; width: 160; height: 160; source: "items/coin"; opacity: 0.7 }
            Picture { objectName: "drifting"; x: 600; y: 200; width: 96; height: 96; source: "items/gem" }
            Picture { x: 500; y: 900; width: 200; height: 200; scale: 1.37; source: "items/gem" }
            Picture { x: 100; y: 900; width: 200; height: 200; rotation: 30; source: "items/gem" }
            Item {
                x: 41; y: 1301; width: 501; height: 299; clip: true
                Picture { x: 40; y: -100; width: 720; height: 500; source: "items/glow" }
                Picture { objectName: "reel"; x: 100; width: 200; height: 200; source: "items/gem" }
            }
            Rectangle { objectName: "spot"; width: 60; height: 60; color: "white" }
        })");
        QQuickWindow& window = bench.runtime.window();
        const auto named = [&](const char* name) { return window.contentItem()->findChild<QQuickItem*>(name); };
        // What the window shows, and the same painted whole.
        std::vector<std::pair<QImage, QImage>> frames;
        for (int frame = 0; frame < 48; ++frame) {
            named("spot")->setPosition({40.0 + frame * 21, 100.0 + frame * 31});
            // Moves by a fraction of a pixel per frame, so the picture mostly lies between whole
            // pixels.
            named("drifting")->setX(600 + frame * 0.37);
            named("reel")->setY(frame % 2 ? -150 + frame * 17 : -150 + frame * 16.5);
            // A fade that holds, changes and holds again, under a picture that moves on every frame.
            named("fading")->setOpacity(frame < 20 ? 0.7 : frame < 36 ? 0.4 : 0.55);
            bench.runtime.frame(true);
            // Takes frames 7, 15, 23, 31, 39 and 47, which gives two shots for each of the three
            // opacities of the fade.
            if (frame % 8 == 7) {
                // The screen is read first, while it still shows what the frames have built up
                // piece by piece; grabWindow then renders the whole scene anew.
                QImage shown = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
                frames.emplace_back(std::move(shown), window.grabWindow());
            }
        }
        desktop::RasterItem::setCopiedOntoPixels(true);
        return frames;
    };
    // Counts the pixels where a channel differs by more than 1. Pictures of different size give
    // -1, which fails the comparison with 0 as well.
    const auto unlike = [](const QImage& a, const QImage& b) {
        const QImage left = a.convertToFormat(QImage::Format_RGB32);
        const QImage right = b.convertToFormat(QImage::Format_RGB32);
        if (left.size() != right.size())
            return -1;
        int count = 0;
        for (int y = 0; y < left.height(); ++y)
            for (int x = 0; x < left.width(); ++x) {
                const QRgb p = left.pixel(x, y);
                const QRgb q = right.pixel(x, y);
                count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) > 1;
            }
        return count;
    };
    const auto renderers = filmed(false);
    const auto copied = filmed(true);
    ASSERT_EQ(copied.size(), renderers.size());
    for (std::size_t shot = 0; shot < copied.size(); ++shot) {
        // Compares the two methods as painted whole; the next two lines compare each method's
        // gradual painting with its own whole one.
        EXPECT_EQ(unlike(copied[shot].second, renderers[shot].second), 0) << "shot " << shot;
        EXPECT_EQ(unlike(copied[shot].first, copied[shot].second), 0) << "shot " << shot;
        EXPECT_EQ(unlike(renderers[shot].first, renderers[shot].second), 0) << "shot " << shot;
    }
}

TEST(Widgets, PicturesFromOutsideAreChecked) {
    Workbench bench("");
    EXPECT_TRUE(Sprite::named("items/gem"));
    // The plain name is found just above, but a path that climbs out with ".." gives no picture.
    EXPECT_FALSE(Sprite::packaged("../assets/images/items/gem"));
    EXPECT_FALSE(Sprite::decode("<svg xmlns='http://www.w3.org/2000/svg'/>"));
    // The right signature alone is not enough: the data behind it must decode too.
    EXPECT_FALSE(Sprite::decode("\x89PNG\r\n\x1a\n and rubbish"));
}

} // namespace
