/*
 * Runs a private dbus-daemon, makes it the session bus through the environment and answers there
 * as the desktop's notification service. Calls arrive on the bus's thread and are passed to this
 * object's thread, which must run Qt's events for a notification to be stored and answered. Clicks
 * and closings go back to the game as signals on the same connection.
 */
#include "tests/support/NotificationService.h"

#include <stdexcept>

namespace {

constexpr char connectionName[] = "notification-service";
constexpr char service[] = "org.freedesktop.Notifications";
constexpr char objectPath[] = "/org/freedesktop/Notifications";

} // namespace

NotificationService::NotificationService() {
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (!daemon.waitForReadyRead())
        throw std::runtime_error("dbus-daemon did not start");
    // The daemon's first line of output is its address, which both the environment variable and
    // the connection below need.
    const QByteArray printed = daemon.readLine().trimmed();
    address.emplace("DBUS_SESSION_BUS_ADDRESS", printed.toStdString());
    QDBusConnection bus = QDBusConnection::connectToBus(printed, connectionName);
    // The object is registered before the name, so whoever sees the service on the bus can already
    // call it.
    if (!bus.registerVirtualObject(objectPath, this) || !bus.registerService(service))
        throw std::runtime_error("Cannot serve notifications on the private bus");
}

NotificationService::~NotificationService() {
    // The connection must still exist here, so it is closed afterwards and the daemon stopped
    // last. The environment variable gets its old value back after this body, when `address` is
    // destroyed.
    QDBusConnection(connectionName).unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(connectionName);
    daemon.terminate();
    daemon.waitForFinished();
}

bool NotificationService::handleMessage(const QDBusMessage& call, const QDBusConnection& connection) {
    if (call.member() == "GetCapabilities")
        return connection.send(call.createReply(QStringList{"actions", "body", "body-markup"}));
    // The signature is checked so that the arguments read below are sure to be there with the
    // expected types.
    if (call.member() != "Notify" || call.signature() != "susssasa{sv}i")
        return false;
    // This runs on the bus's thread.
    QMetaObject::invokeMethod(this, [this, call, connection] {
        const auto text = [&](int index) { return call.arguments()[index].toString().toStdString(); };
        shown.push_back({text(2), text(3), text(4)});
        // The size after adding is the id, so the first notification gets 1 and notification n is
        // shown[n - 1].
        connection.send(call.createReply(static_cast<uint>(shown.size())));
    });
    // The call counts as handled although its reply is sent later, from the other thread.
    return true;
}

void NotificationService::click(unsigned id) {
    announce("ActionInvoked", {id, "default"});
    close(id);
}

void NotificationService::close(unsigned id) {
    constexpr uint dismissedByUser = 2;
    announce("NotificationClosed", {id, dismissedByUser});
}

void NotificationService::announce(const char* signal, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createSignal(objectPath, service, signal);
    message.setArguments(arguments);
    QDBusConnection(connectionName).send(message);
}
