/*
 * Shows notifications through asynchronous D-Bus calls and leads clicks back to their callbacks.
 * show first asks what the service can do, then sends Notify with the arguments from describe and
 * files the returned id in shown, from which onAction and onClosed take it out again. Replies and
 * signals arrive as Qt events, so nothing moves on unless those are processed.
 */
#include "platform/desktop/NotificationBus.h"

#include "platform/ArabicShaping.h"
#include "platform/Strings.h"
#include "platform/desktop/QtText.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace desktop {
namespace {

constexpr char service[] = "org.freedesktop.Notifications";
constexpr char objectPath[] = "/org/freedesktop/Notifications";
constexpr int answerTimeoutMs = 5000;

/// A line that was prepared for the game's right-to-left labels reads right only when it is drawn as they draw it.
QString readable(const std::string& text) {
    std::vector<std::string> lines = Strings::split(text, "\n");
    // U+202E forces the text up to U+202C to run right to left. Each line gets its own pair,
    // because an override does not reach past a line break that ends the paragraph.
    for (std::string& line : lines)
        if (ArabicShaping::isShaped(line))
            line = "\u202E" + line + "\u202C";
    return toQString(Strings::join(lines, "\n"));
}

} // namespace

NotificationBus::NotificationBus(std::string assetsDir) : assetsDir(std::move(assetsDir)) {}

NotificationBus::~NotificationBus() {
    if (connection)
        QDBusConnection::disconnectFromBus(connection->name());
}

// Connects on first use and keeps the connection even when it failed, so without a bus each later
// show reports the failure at once.
QDBusConnection& NotificationBus::bus() {
    if (connection)
        return *connection;
    // By its address when there is one: the library remembers the first session bus that it has seen.
    const QString name = QString("notifications-%1").arg(reinterpret_cast<quintptr>(this));
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    connection = std::make_unique<QDBusConnection>(
        address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                          : QDBusConnection::connectToBus(address, name));
    // Both signals carry a second argument, the action's key or the reason for closing, which the
    // slots leave out; describe offers only one action anyway. The slots are named by strings, so
    // a renamed one would still compile and fail at run time.
    connection->connect(service, objectPath, service, "ActionInvoked", this, SLOT(onAction(uint)));
    connection->connect(service, objectPath, service, "NotificationClosed", this, SLOT(onClosed(uint)));
    return *connection;
}

void NotificationBus::show(const NotificationSchedule::Entry& entry, const Outcome& outcome) {
    if (!bus().isConnected())
        return outcome.failed();
    // Notify waits for this answer, because describe must know whether to escape the body. The
    // lambdas copy entry and outcome, since the caller's objects may be gone when the reply comes.
    call("GetCapabilities", {}, outcome, [=, this](const QVariant& capabilities) {
        call("Notify", describe(entry, capabilities.toStringList().contains("body-markup")), outcome,
             [=, this](const QVariant& id) { shown[id.toUInt()] = outcome.clicked; });
    });
}

// Calls failed on an error, which includes no answer within 5000 ms, and otherwise passes on the
// reply's first argument, or an invalid QVariant if it has none. The watcher is a child of this
// object, so no reply is handled after its end.
void NotificationBus::call(const char* method, const QVariantList& arguments, const Outcome& outcome,
                           const std::function<void(const QVariant&)>& answered) {
    auto message = QDBusMessage::createMethodCall(service, objectPath, service, method);
    message.setArguments(arguments);
    ++callsUnderWay;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(message, answerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [=, this] {
        // The count drops before the callback, but the callback for GetCapabilities starts Notify
        // in the same event, so isBusy shows no gap between the two calls.
        --callsUnderWay;
        watcher->deleteLater();
        watcher->isError() ? outcome.failed() : answered(watcher->reply().arguments().value(0));
    });
}

QVariantList NotificationBus::describe(const NotificationSchedule::Entry& entry, bool readsMarkup) const {
    constexpr uint replacesNone = 0;
    constexpr int usualTimeout = -1;
    // The highest urgency is for what must not be missed, which a quiz is not.
    const uchar urgency = entry.importance == Notifications::Importance::Low ? 0 : 1;
    // The urgency hint is defined as a byte, and fromValue keeps the uchar as one; an int would be
    // sent as another type.
    const QVariantMap hints{{"urgency", QVariant::fromValue(urgency)},
                            {"desktop-entry", "corvantiske"},
                            {"suppress-sound", entry.importance != Notifications::Importance::High}};
    QString body = readable(entry.text);
    // The ampersand goes first. Done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    if (readsMarkup)
        body.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    // Notify takes its arguments by position, so the order and types matter. The actions are pairs
    // of key and label, and "default" is the key for a click on the notification itself.
    return {"Corvantiske",
            replacesNone,
            toQString(assetsDir + "/images/" + entry.icon + ".svg"),
            readable(entry.title),
            body,
            QStringList{"default", "Corvantiske"},
            hints,
            usualTimeout};
}

void NotificationBus::onAction(uint id) {
    // The entry is taken out before its callback runs, so a repeated signal does nothing. Signals
    // about other programs' notifications may arrive too, and their ids are normally not found.
    if (const auto found = shown.extract(id))
        found.mapped()();
}

void NotificationBus::onClosed(uint id) {
    shown.erase(id);
}

} // namespace desktop
