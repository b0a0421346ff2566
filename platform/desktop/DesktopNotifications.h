#pragma once

#include "platform/desktop/NotificationSchedule.h"

namespace desktop {

class NotificationBus;

/// A stored schedule. What comes due while the game runs goes to the desktop's notification service or, where there is
/// none, to a banner in the window.
class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(const std::string& dataDir, const std::string& assetsDir, bool asksPermission);
    ~DesktopNotifications() override;

    int apiLevel() const override { return asksPermission ? permissionApiLevel : permissionApiLevel - 1; }
    bool isPermissionGranted() override { return stored.isPermitted(); }
    /// The desktop has no question of its own to put: the player's yes in the game is the permission.
    void requestPermission() override { stored.permit(); }

    void registerChannel(const Channel& channel) override { stored.setImportance(channel.id, channel.importance); }
    int schedule(const Notification& notification, const std::string& channelId) override;
    void cancel(int id) override { stored.remove(id); }
    void cancelAll() override { stored.clear(); }
    void deliverDue() override;

private:
    NotificationSchedule stored;
    std::unique_ptr<NotificationBus> bus;
    bool asksPermission;
    /// Nothing is due before this, so a frame need not ask the file.
    std::optional<DateTime> nextFireTime;
};

} // namespace desktop
