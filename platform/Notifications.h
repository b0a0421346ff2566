#pragma once

#include "platform/DateTime.h"
#include "platform/Geometry.h"
#include "platform/Service.h"

/// Notifications that arrive at a time of the game's choosing, also while it is closed.
class Notifications : public Service<Notifications> {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// Names from assets/notification-icons.json; empty for none.
        std::string smallIcon;
        std::string largeIcon;
        bool bigText = false;
        Color color;
        bool showInForeground = false;
        DateTime fireTime; ///< Local.
        /// What `Launch` reports when the notification is clicked.
        std::string launchData;
    };

    /// From this level on, nothing is shown without the player's permission.
    static constexpr int permissionApiLevel = 33;

    virtual int apiLevel() const = 0;
    virtual bool isPermissionGranted() = 0;
    virtual void requestPermission() = 0;

    virtual void registerChannel(const Channel& channel) = 0;
    /// The notification's id, or 0 when it could not be scheduled.
    virtual int schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;

    /// The frame loop calls it at every frame, also while the game is paused.
    virtual void deliverDue() = 0;
};
