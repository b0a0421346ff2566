/*
 * Owns the window and its scene and moves them frame by frame. The constructor builds both and
 * connects the window's signals, begin wakes the components, and run repeats frame until quit or a
 * termination signal, sleeping through what is left of each interval. A frame delivers posted
 * work, handles events, steps the play, draws, and then sweeps and commits. A pause skips the
 * play, the posted work and the drawing, but not the events, notifications or commit.
 */
#include "platform/desktop/Runtime.h"

#include "platform/Audio.h"
#include "platform/KeyValueStore.h"
#include "platform/MainThread.h"
#include "platform/Notifications.h"
#include "platform/desktop/ui/Artwork.h"
#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/GameWindow.h"
#include "platform/desktop/ui/QuickScene.h"
#include "platform/desktop/ui/SteppedItem.h"
#include "platform/engine/Faults.h"
#include "platform/engine/LifeCycle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSGRendererInterface>
#include <QTimer>
#include <csignal>
#include <fstream>

namespace desktop {
namespace {

// A signal handler may do little more than set a flag of this type, so the loop in run looks at it
// between frames.
volatile std::sig_atomic_t terminationRequested = 0;

// Reads word by word up to "MemAvailable:" and compares the number after it, in kilobytes, with
// 102400. Where the file or the entry is absent, memory does not count as short.
bool isMemoryShort() {
    constexpr long shortKilobytes = 100 * 1024;
    std::ifstream facts("/proc/meminfo");
    for (std::string word; facts >> word;)
        if (long kilobytes = 0; word == "MemAvailable:" && facts >> kilobytes)
            return kilobytes < shortKilobytes;
    return false;
}

} // namespace

// The order of the members matters: the scene is built on the window's canvas, so the window must
// come first, and it is destroyed last.
struct Runtime::Parts {
    explicit Parts(const QString& sceneFile) : scene(window.canvas(), sceneFile) {}

    GameWindow window;
    QuickScene scene;
    LifeCycle lifeCycle;
};

Runtime::Runtime(const std::string& sceneFile, const std::string& assetsDir) {
    Time::reset();
    Artwork::setAssetsFolder(QString::fromStdString(assetsDir));
    parts = std::make_unique<Parts>(QString::fromStdString(sceneFile));

    QObject::connect(&window(), &GameWindow::closeRequested, [this] { quit(); });
    QObject::connect(&window(), &GameWindow::backKeyPressed, [this] { parts->lifeCycle.backKey(); });
    QObject::connect(&window(), &GameWindow::windowStateChanged,
                     [this](Qt::WindowState state) { setPaused(state == Qt::WindowMinimized); });
}

Runtime::~Runtime() {
    // The window's handlers use this and parts, so they are cut off first. The components then go
    // while the scene and window still exist, and waiting routines, tweens and posted calls are
    // dropped before parts is freed.
    window().disconnect();
    parts->lifeCycle.destroyAll();
    parts->scene.setTranslator(nullptr);
    Routines::stopAll();
    Tweens::killAll();
    MainThread::discard();
}

Scene& Runtime::scene() {
    return parts->scene;
}

GameWindow& Runtime::window() {
    return parts->window;
}

void Runtime::begin() {
    parts->lifeCycle.begin();
    window().show();
    // Taken last, so the time spent on waking and showing does not count towards the first frame.
    frameStart = Clock::get().now();
}

void Runtime::frame(bool draw) {
    const double now = Clock::get().now();
    // The start moves on during a pause too, so the first frame after it measures one frame and
    // not the whole pause.
    const double elapsed = now - std::exchange(frameStart, now);
    if (!paused) {
        Time::beginFrame(elapsed);
        MainThread::deliver();
    }
    if (Notifications::isServed())
        Notifications::get().deliverDue();
    QCoreApplication::processEvents();
    // Without a running event loop, processEvents leaves deferred deletions in the queue. Unless
    // they are sent here, objects given to deleteLater would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Asked a second time, because an event handled just now may have minimised the window or
    // restored it.
    if (!paused) {
        // Newcomers start before the update, and all that moves is stepped before drawing, so the
        // picture shows this frame's final state. Only end-of-frame routines run after it.
        parts->lifeCycle.startNewcomers();
        parts->lifeCycle.update();
        Routines::step();
        SteppedItem::stepAll(Time::delta());
        Tweens::step(Time::delta());
        window().followPlay();
        if (draw)
            window().drawFrame();
        Routines::stepEndOfFrame();
    }
    parts->lifeCycle.sweep();
    parts->scene.sweep();
    KeyValueStore::get().commit();
}

void Runtime::run() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { terminationRequested = 1; });
    if (const Sprite icon = Sprite::named("app_icon"))
        window().setIcon(QPixmap::fromImage(icon.artwork()->render({128, 128})));
    QTimer memoryWatch;
    // The timer fires from the events that frame processes, so lowMemory is called on this thread,
    // and during a pause as well.
    memoryWatch.callOnTimeout([this] {
        if (isMemoryShort())
            parts->lifeCycle.lowMemory();
    });
    memoryWatch.start(std::chrono::seconds(10));

    while (!quitting && !terminationRequested) {
        frame();
        // At 60 frames a second the length is 16.7 ms: after 10 ms of work, 6.7 remain and 6 are
        // slept. A pause gives ten frames a second. The max keeps a rate of 0 from dividing by
        // zero.
        const double length = paused ? 0.1 : 1.0 / std::max(frameRate, 1);
        // A game that paces itself arrives here on time, and loses nothing to the rounding.
        if (const auto rest = static_cast<int>((frameStart + length - Clock::get().now()) * 1000); rest > 1)
            Clock::get().sleep(rest);
    }
}

void Runtime::setPaused(bool nowPaused) {
    // Sound and components hear only of real changes. comeForward can get here twice, through
    // windowStateChanged and by its own call.
    if (std::exchange(paused, nowPaused) == nowPaused)
        return;
    Audio::get().setPaused(paused);
    parts->lifeCycle.pause(paused);
}

void Runtime::comeForward() {
    window().setWindowStates(window().windowStates() & ~Qt::WindowMinimized);
    if (QGuiApplication::platformName() != u"offscreen")
        window().raise();
    window().requestActivate();
    setPaused(false);
}

bool Runtime::hasGraphicsProcessor() const {
    return QQuickWindow::sceneGraphBackend() != u"software" && qgetenv("QT_QUICK_BACKEND") != "software";
}

Vec2 Runtime::screenSize() const {
    // Qt gives the size in device-independent units: a width of 800 at a ratio of 1.5 is 1200
    // pixels.
    const QSizeF size = QSizeF(parts->window.size()) * parts->window.effectiveDevicePixelRatio();
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

Rect Runtime::safeArea() const {
    return {0, 0, screenSize().x, screenSize().y};
}

Pixels Runtime::captureScreen() {
    return pixelsOf(window().grabWindow());
}

} // namespace desktop
