#include "platform/desktop/Runtime.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/ui/Canvas.h"
#include "platform/desktop/ui/ParticlesItem.h"
#include "platform/desktop/ui/RasterItem.h"
#include "tests/support/Game.h"
#include "tools/benchmark/Measure.h"

#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/resource.h>

namespace {

// What a start or a game leaves to finish, such as the last texts to paint, is over by then.
constexpr int settleMilliseconds = 5000;
/// The two ways of drawing and waiting take turns, so that both meet the same load on the machine.
constexpr int turnMilliseconds = 2500;
constexpr int turns = 4;
/// A turn is counted from when the window has been drawn anew for its way of drawing.
constexpr int changeMilliseconds = 500;
constexpr double punctualSeconds = 0.0005;
constexpr double steppedRestSeconds = 0.0005;

double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The machine's load average over the last minute: the processes that ran or waited to run.
double machineLoad() {
    std::ifstream averages("/proc/loadavg");
    double load = 0;
    averages >> load;
    return load;
}

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// What one way of drawing and waiting came to.
struct Tally {
    double processor = 0;
    double waiting = 0;
    double wall = 0;
    std::vector<double> lateness;

    std::string line() {
        std::ranges::sort(lateness);
        const auto punctual =
            std::ranges::count_if(lateness, [](double seconds) { return std::abs(seconds) <= punctualSeconds; });
        std::ostringstream text;
        text << processor / wall << ' ' << waiting / wall << ' ' << punctual << ' ' << lateness.size() << ' '
             << lateness.at(lateness.size() * 99 / 100) * 1000 << ' ' << lateness.back() * 1000;
        return text.str();
    }
};

/// The machine's clock, which tallies how late each frame ended and what the waiting cost.
class PacingClock : public desktop::SystemClock {
public:
    explicit PacingClock(double reading) : SystemClock(reading) {}

    void sleep(int milliseconds) override {
        const double from = threadSeconds();
        SystemClock::sleep(milliseconds);
        if (tally)
            tally->waiting += threadSeconds() - from;
    }

    void spinUntil(double time) override {
        const double from = threadSeconds();
        if (stepped)
            for (double reading = now(); reading < time; reading = now())
                SystemClock::spinUntil(std::min(time, reading + steppedRestSeconds));
        else
            SystemClock::spinUntil(time);
        if (tally) {
            tally->waiting += threadSeconds() - from;
            tally->lateness.push_back(now() - time);
        }
    }

    Tally* tally = nullptr;
    /// As frames waited before: waking every half millisecond to read the clock, rather than resting to the end.
    bool stepped = false;
};

/// The emitters that draw their particles as one layer, such as the snow in the days around Christmas.
std::vector<desktop::ParticlesItem*> layeredEmitters() {
    std::vector<desktop::ParticlesItem*> found;
    desktop::forEachItem(desktop::Canvas::current(), [&](QQuickItem& item) {
        if (auto* emitter = qobject_cast<desktop::ParticlesItem*>(&item); emitter && emitter->isLayered())
            found.push_back(emitter);
    });
    return found;
}

/// A game lost on its third question, one walked away from after three, and one lost after two: three whole games,
/// played in real time so that the frames end where they would for a player.
void playThreeGames(Game& game) {
    game.startClassic().answerWrongly(3);
    Measure::backToMenu(game);
    game.startClassic().answerCorrectly(3).walkAway();
    Measure::backToMenu(game);
    game.startClassic().answerCorrectly(2).answerWrongly(3);
    Measure::backToMenu(game);
}

} // namespace

void Measure::backToMenu(Game& game) {
    while (!game.canTap("menu.play")) {
        for (const char* wayOut : {"end.skip_bonus", "end.exit", "rate.close", "permission.skip", "gems_bonus.collect"})
            if (game.canTap(wayOut))
                game.tap(wayOut);
        game.wait(1);
    }
}

int Measure::idle(int games, const std::string& now) {
    Game game({.drawFrames = true, .realTime = true, .now = now});
    if (games == 3)
        playThreeGames(game);

    // From here on the game runs in its own frame loop, as in a player's window.
    PacingClock clock(Clock::get().now());
    const std::vector<desktop::ParticlesItem*> layered = layeredEmitters();
    Tally asNow, asBefore;
    double processorFrom = 0;
    double wallFrom = 0;
    const auto count = [&](Tally* next) {
        if (Tally* last = clock.tally) {
            last->processor += processSeconds() - processorFrom;
            last->wall += clock.now() - wallFrom;
        }
        processorFrom = processSeconds();
        wallFrom = clock.now();
        clock.tally = next;
    };
    const auto drawAs = [&](const Tally* way) {
        // Before, each particle was drawn as a picture of its own, every picture was filtered as if it were scaled, and
        // the wait woke often.
        clock.stepped = way == &asBefore;
        for (desktop::ParticlesItem* emitter : layered)
            emitter->setLayered(way != &asBefore);
        desktop::RasterItem::setCopiedOntoPixels(way != &asBefore);
    };
    for (int turn = 0; turn <= turns; ++turn) {
        Tally* way = turn == turns ? nullptr : turn % 2 ? &asBefore : &asNow;
        const int from = settleMilliseconds + turn * turnMilliseconds;
        QTimer::singleShot(from, Qt::PreciseTimer, [&, way] {
            count(nullptr);
            if (!way)
                return Application::get().quit();
            drawAs(way);
        });
        if (way)
            QTimer::singleShot(from + changeMilliseconds, Qt::PreciseTimer, [&, way] { count(way); });
    }
    dynamic_cast<desktop::Runtime&>(Application::get()).run();
    std::cout << asNow.line() << '\n' << asBefore.line() << std::endl;
    return 0;
}

namespace {

/// The share of a processor that the main menu costs while nobody touches it, with the window drawn and the frames
/// paced on the machine's clock, each time in a new process. The menu as it was before, with a picture for each
/// snowflake, every picture filtered as if it were scaled, and a wait that woke every half millisecond, is measured
/// beside it, in turns.
void idleMenu(benchmark::State& state, int games, const char* now) {
    struct Figures {
        std::vector<double> shares;
        double waiting = 0;
        double punctual = 0;
        double frames = 0;
        double p99 = 0;
        double latest = 0;
    };
    Figures asNow, asBefore;
    double load = 0;
    for (auto _ : state) {
        load = std::max(load, machineLoad());
        QProcess child;
        child.start("/proc/self/exe", {"--idle", QString::number(games), now});
        if (!child.waitForFinished(300'000) || child.exitCode() != 0)
            return state.SkipWithError("The idle menu was not measured");
        std::istringstream lines(child.readAllStandardOutput().toStdString());
        for (Figures* figures : {&asNow, &asBefore}) {
            double share = 0, waiting = 0, punctual = 0, frames = 0, p99 = 0, latest = 0;
            lines >> share >> waiting >> punctual >> frames >> p99 >> latest;
            figures->shares.push_back(share * 100);
            figures->waiting = std::max(figures->waiting, waiting * 100);
            figures->punctual += punctual;
            figures->frames += frames;
            figures->p99 = std::max(figures->p99, p99);
            figures->latest = std::max(figures->latest, latest);
        }
    }
    state.counters["machine_load_most"] = std::max(load, machineLoad());
    for (auto [figures, name] : {std::pair{&asNow, "now_"}, std::pair{&asBefore, "before_"}}) {
        const std::string prefix = name;
        std::ranges::sort(figures->shares);
        state.counters[prefix + "core_%_least"] = figures->shares.front();
        state.counters[prefix + "core_%_median"] = figures->shares.at(figures->shares.size() / 2);
        state.counters[prefix + "core_%_most"] = figures->shares.back();
        state.counters[prefix + "waiting_%_most"] = figures->waiting;
        state.counters[prefix + "within_0.5ms_%"] = figures->punctual / figures->frames * 100;
        state.counters[prefix + "p99_late_ms_worst"] = figures->p99;
        state.counters[prefix + "latest_ms"] = figures->latest;
    }
}
// Snow falls on the menu in the days around Christmas.
BENCHMARK_CAPTURE(idleMenu, at_start, 0, "2026-12-26T10:00:00")->Iterations(3);
BENCHMARK_CAPTURE(idleMenu, at_start_without_snow, 0, "2026-10-10T10:00:00")->Iterations(3);
BENCHMARK_CAPTURE(idleMenu, after_three_games, 3, "2026-12-26T10:00:00")->Iterations(3);

} // namespace
