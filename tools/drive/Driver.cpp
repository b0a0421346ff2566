/*
 * Runs the game within this process and plays it with key and mouse events made up for its window.
 * Each input ends with a frame, so its first effects are there when the method returns. Time is a
 * count of frames unless `realTime` is set, and the calendar is moved along with it in `frame`.
 * The queries look at the scene as it stands and run no frame.
 */
#include "tools/drive/Driver.h"

#include "app/App.h"
#include "platform/desktop/SystemCalendar.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ControlItem.h"
#include "platform/desktop/ui/GameWindow.h"
#include "platform/desktop/ui/LabelItem.h"
#include "platform/desktop/ui/QuickScene.h"
#include "platform/desktop/ui/Reach.h"
#include "platform/desktop/ui/SceneObject.h"
#include "platform/engine/Random.h"
#include "platform/local/ManualCalendar.h"

#include <QCoreApplication>

using namespace desktop;

namespace {

// Time stands still while code runs, so sleeping has nothing to wait for. Multiplying the count,
// where steps could be added up, keeps rounding errors from growing.
class FrameClock : public Clock {
public:
    double now() const override { return static_cast<double>(frames) * Driver::frameSeconds; }
    void sleep(int) override {}
    void spinUntil(double) override {}

    std::uint64_t frames = 0;
};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QQuickItem& itemNamed(const std::string& name) {
    return *Scene::get().node(name).object().item;
}

/// An item without a name goes by the nearest one around it, and by its key or a number.
template <class Map>
std::string nameFor(const QQuickItem& item, const QString& key, const Map& taken) {
    std::string name = QuickScene::current().nameOf(item);
    for (const QQuickItem* around = item.parentItem(); name.empty() && around; around = around->parentItem())
        if (const std::string outer = QuickScene::current().nameOf(*around); !outer.empty())
            name = outer + "#" + key.toStdString();
    // An unnamed label with the key "title" inside "shop" becomes "shop#title", and a second one
    // "shop#title2".
    std::string unique = name;
    for (int number = 2; taken.contains(unique); ++number)
        unique = name + std::to_string(number);
    return unique;
}

/// Outside a frame that clips it and that no player can scroll: the other faces of a reel, a folded section.
bool isCutAway(const QQuickItem& item) {
    // The walk ends at the first scroller, because whatever lies beyond its edge can be scrolled
    // into view. The item's centre decides, so one that is cut by less than half still counts as
    // visible.
    for (const QQuickItem* around = item.parentItem(); around && !Reach::isScroller(*around);
         around = around->parentItem())
        if (around->clip() && !around->contains(item.mapToItem(around, item.boundingRect().center())))
            return true;
    return false;
}

std::string labelOf(ControlItem& control) {
    std::string label = Markup::strip(control.label.toStdString());
    // The control's own label wins; without one, the first shown label inside it that has any text
    // does.
    forEachItem(control, [&](QQuickItem& item) {
        if (const auto* text = qobject_cast<LabelItem*>(&item); text && label.empty() && Reach::isShown(item))
            label = text->plainText().toStdString();
    });
    return label;
}

void sendKey(QWindow& window, int key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }
}

void sendButton(QWindow& window, QEvent::Type type, QPointF point) {
    // Qt wants the buttons that are down after the event: the left one on a press, none on a
    // release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, window.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

// Inside the body both names mean the parameters: `settings` was copied and is still whole, but
// `options` has been moved from, so only the member may be used.
Driver::Driver(Options options, Settings settings) : options(std::move(options)), settings(settings) {
    if (settings.realTime)
        clock = std::make_unique<SystemClock>();
    else
        clock = std::make_unique<FrameClock>();
    const DateTime now = settings.now ? *settings.now : SystemCalendar().now();
    date = std::make_unique<local::ManualCalendar>(now);
    // Comes before `start`, so that random draws made while the game starts repeat as well.
    if (settings.seed)
        Random::seed(*settings.seed);
    start();
}

// Defined here because the `unique_ptr` members need the complete types to delete what they hold.
Driver::~Driver() = default;

void Driver::start() {
    app = std::make_unique<App>(options);
    // Only the active window hands keys on.
    app->runtime().window().requestActivate();
}

void Driver::stop() {
    app.reset();
}

// Stopping first matters: assigning a new `App` over the old one would have both alive for a
// moment. The clock, the calendar and `frameWork` carry on across the restart.
void Driver::restart() {
    stop();
    start();
}

void Driver::frame(int length) {
    if (hasQuit())
        return;
    // Only the counted clock heeds `length`: 20 moves it by a third of a second within a single
    // engine frame.
    if (auto* manual = dynamic_cast<FrameClock*>(clock.get()))
        manual->frames += length;
    const double now = clock->now();
    // Moves the calendar by what the clock has gained since the last frame, before the game runs
    // and can ask for the date.
    date->advance(now - std::exchange(dateSetAt, now));
    const double work = secondsOf([&] { app->runtime().frame(settings.drawFrames); });
    // The input's time is taken once and reset to zero, so a tap burdens only the frame that
    // follows it. Seconds become milliseconds here.
    if (settings.drawFrames)
        frameWork.push_back((work + std::exchange(inputWork, 0)) * 1000);
    // Sleeps for the rest of the sixtieth of a second: about 10 ms after 6 ms of work, and not at
    // all after a frame that took too long.
    if (settings.realTime)
        clock->sleep(std::max(0, static_cast<int>((now + frameSeconds - clock->now()) * 1000)));
}

void Driver::wait(double seconds) {
    // The microsecond taken off absorbs rounding, which could otherwise cost one more frame. From
    // frame 0 of the counted clock, `wait(1)` runs 60 frames.
    for (const double end = clock->now() + seconds - 1e-6; clock->now() < end && !hasQuit();)
        frame();
}

bool Driver::canTap(const std::string& name) {
    return !hasQuit() && !isPaused() && Scene::get().button(name).isReachable();
}

bool Driver::isShown(const std::string& name) {
    return Reach::isShown(itemNamed(name));
}

void Driver::tap(const std::string& name) {
    const bool reachable = canTap(name);
    const auto& control = static_cast<ControlItem&>(itemNamed(name));
    if (reachable)
        Reach::reveal(control);
    // Looked up after `reveal`, since scrolling moves the control. One that is not reachable is
    // not scrolled and has no point, which leads to the error below.
    const std::optional<QPointF> point = reachable ? Reach::tapPoint(control) : std::nullopt;
    if (!point) {
        // The first reason that holds is given, so a shown and enabled control in a paused game is
        // "out of reach" too.
        const char* why = !Reach::isShown(control) ? "hidden" : !Reach::isUsable(control) ? "disabled" : "out of reach";
        throw std::runtime_error("\"" + name + "\" cannot be tapped: it is " + why);
    }
    sendButton(app->runtime().window(), QEvent::MouseButtonPress, *point);
    inputWork = secondsOf([&] { sendButton(app->runtime().window(), QEvent::MouseButtonRelease, *point); });
    frame();
}

void Driver::tapAt(double x, double y) {
    QWindow& window = app->runtime().window();
    // Items must lie where they belong before a bare point is matched against them.
    layOut(Canvas::current());
    if (!hasQuit() && !isPaused())
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            sendButton(window, type, {x * window.width(), y * window.height()});
    frame();
}

// Controls without a name of their own are left out; `dump` makes one up for them.
std::vector<std::string> Driver::controls() {
    std::vector<std::string> names;
    if (!hasQuit() && !isPaused())
        for (const ControlItem* control : Reach::reachableControls())
            if (std::string name = QuickScene::current().nameOf(*control); !name.empty())
                names.push_back(std::move(name));
    return names;
}

bool Driver::canType() const {
    const QQuickItem* input = app->runtime().window().activeFocusItem();
    return input && input->isVisible() && (input->flags() & QQuickItem::ItemAcceptsInputMethod);
}

void Driver::type(const std::string& text) {
    if (!canType())
        throw std::runtime_error("No field has the keyboard");
    // Goes by whole code points, so a character that takes two UTF-16 units, such as an emoji,
    // arrives in one key press and not as two halves.
    for (const char32_t character : QString::fromStdString(text).toStdU32String())
        sendKey(app->runtime().window(), Qt::Key_unknown, QString::fromUcs4(&character, 1));
    frame();
}

void Driver::press(Key key) {
    // In the order of Key.
    constexpr int codes[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape};
    if (!hasQuit() && !isPaused())
        sendKey(app->runtime().window(), codes[static_cast<int>(key)]);
    frame();
}

void Driver::pause() {
    app->runtime().setPaused(true);
    frame();
}

void Driver::resume() {
    app->runtime().setPaused(false);
    frame();
}

void Driver::link(const std::string& url) {
    Launch::get().arrive({.link = url});
    frame();
}

std::string Driver::focused() {
    // The focus may be on an item inside a control, so the search goes outwards to the nearest
    // one.
    for (const QQuickItem* item = app->runtime().window().activeFocusItem(); item; item = item->parentItem())
        if (qobject_cast<const ControlItem*>(item))
            return QuickScene::current().nameOf(*item);
    return {};
}

Driver::Dump Driver::dump() {
    Dump seen;
    for (ControlItem* control : Reach::reachableControls())
        if (!hasQuit() && !isPaused())
            seen.controls.emplace(nameFor(*control, control->labelKey, seen.controls), labelOf(*control));
    forEachVisibleItem(Canvas::current(), [&](QQuickItem& item) {
        auto* label = qobject_cast<LabelItem*>(&item);
        if (!label || !Reach::isShown(item) || isCutAway(item))
            return;
        const std::string name = nameFor(item, label->key, seen.texts);
        seen.texts.emplace(name, label->shownText().toStdString());
        if (label->isClipped())
            seen.clipped.push_back(name);
    });
    return seen;
}

void Driver::draw() {
    app->runtime().window().drawFrame();
}

void Driver::shot(const std::string& file) {
    // Frames may have run without drawing, so the window is brought up to date before it is
    // grabbed.
    draw();
    if (!app->runtime().window().grabWindow().save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("Cannot write " + file);
}

bool Driver::isPaused() const {
    return app->runtime().isPaused();
}

bool Driver::hasQuit() const {
    return app->runtime().hasQuit();
}
