/*
 * Makes one delivery pass over the profiles at once and another every minute, until the bus is
 * idle or the wait runs out. A pass hands each due entry to the bus with two callbacks: one starts
 * the game as a detached process, the other returns the entry to its schedule and turns the exit
 * status to failure. Either may run long after the pass that made it.
 */
#include "app/Notifier.h"

#include "app/Options.h"
#include "platform/PlatformLog.h"
#include "platform/desktop/NotificationBus.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/SystemCalendar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTimer>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

/// A service may keep a notification for ever, or die without a word.
constexpr auto longestWait = 12h;

void startGame(Options game, const std::string& launchData) {
    game.notification = launchData;
    QStringList arguments;
    for (const std::string& argument : game.startArguments())
        arguments << toQString(argument);
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
        PlatformLog::error("Cannot start the game");
}

/// What cannot be shown goes back into the schedule, for the next try.
void deliverDue(const Options& game, NotificationBus& bus, int& status) {
    NotificationSchedule schedule(game.dataDir);
    if (!schedule.exists())
        return;
    for (const NotificationSchedule::Entry& entry : schedule.takeDue(SystemCalendar().now())) {
        // Copies game and entry, because the loop's own are gone by the time a callback may run.
        // The status belongs to run, where it is declared before the bus and so outlives it.
        const auto putBack = [game, entry, &status] {
            PlatformLog::error("No notification service took \"" + entry.title + "\"");
            NotificationSchedule(game.dataDir).add(entry);
            status = EXIT_FAILURE;
        };
        bus.show(entry, {.clicked = [game, entry] { startGame(game, entry.launchData); }, .failed = putBack});
    }
}

} // namespace

int Notifier::run(const Options& options) {
    int status = EXIT_SUCCESS;
    NotificationBus bus(options.assetsDir);
    const auto deliver = [&] {
        for (const Options& game : options.profilesToNotify())
            deliverDue(game, bus, status);
    };
    deliver();

    // The system's timer does not fire again while this run lasts.
    QTimer rounds;
    rounds.callOnTimeout(deliver);
    rounds.start(1min);
    // WaitForMoreEvents sleeps until an event comes. The minute timer brings one, so the deadline
    // is checked even when no notification stirs.
    for (const QDeadlineTimer deadline(longestWait); bus.isBusy() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return status;
}
