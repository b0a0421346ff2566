/*
 * Polls a condition about once a millisecond, running Qt's events and delivering what waits for
 * the main thread before each check.
 */
#include "tests/support/Pump.h"

#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool pumpUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired(); QThread::msleep(1)) {
        QCoreApplication::processEvents();
        MainThread::deliver();
        if (condition())
            return true;
    }
    return false;
}
