#pragma once

#include "tests/support/ScopedVariable.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <vector>

/// A desktop's notification service on a session bus of its own, which is the session's for as long as this lives.
class NotificationService : QDBusVirtualObject {
public:
    struct Shown {
        std::string icon, title, body;
    };

    NotificationService();
    ~NotificationService() override;

    /// Ids count from 1.
    void click(unsigned id);
    void close(unsigned id);

    std::vector<Shown> shown;

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override;
    void announce(const char* signal, const QVariantList& arguments);

    QProcess daemon;
    std::optional<ScopedVariable> address;
};
