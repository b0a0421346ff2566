#pragma once

#include "platform/desktop/NotificationSchedule.h"

#include <QObject>
#include <map>

class QDBusConnection;

namespace desktop {

/// The desktop's notification service, on the session bus. Nothing here waits for it.
class NotificationBus : public QObject {
    Q_OBJECT

public:
    struct Outcome {
        std::function<void()> clicked;
        /// There is no service, or it did not take the notification.
        std::function<void()> failed;
    };

    explicit NotificationBus(std::string assetsDir);
    ~NotificationBus() override;

    void show(const NotificationSchedule::Entry& entry, const Outcome& outcome);
    /// Whether any notification is on its way, or could still be clicked.
    bool isBusy() const { return callsUnderWay > 0 || !shown.empty(); }

private Q_SLOTS:
    void onAction(uint id);
    void onClosed(uint id);

private:
    QDBusConnection& bus();
    void call(const char* method, const QVariantList& arguments, const Outcome& outcome,
              const std::function<void(const QVariant&)>& answered);
    QVariantList describe(const NotificationSchedule::Entry& entry, bool readsMarkup) const;

    std::string assetsDir;
    std::unique_ptr<QDBusConnection> connection;
    int callsUnderWay = 0;
    std::map<uint, std::function<void()>> shown;
};

} // namespace desktop
