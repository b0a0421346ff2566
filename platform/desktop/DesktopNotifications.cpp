/*
 * Stores notifications and shows those that come due while the game runs. schedule() settles the
 * picture and writes the entry; deliverDue() takes due entries out of the store and hands each to
 * the bus with two callbacks, one for a click and one that shows a banner instead. A click on
 * either passes the entry's launch data to Launch.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/Launch.h"
#include "platform/desktop/NotificationBus.h"
#include "platform/local/NotificationBanner.h"

namespace desktop {
namespace {

/// A desktop shows one picture.
std::string pictureFor(const Notifications::Notification& notification) {
    // A large icon that the resource does not list gives way to the small one.
    const Json icons = Files::get().jsonResource("notification-icons");
    return icons[icons.has(notification.largeIcon) ? notification.largeIcon : notification.smallIcon].asString();
}

} // namespace

DesktopNotifications::DesktopNotifications(const std::string& dataDir, const std::string& assetsDir,
                                           bool asksPermission)
    : stored(dataDir), bus(std::make_unique<NotificationBus>(assetsDir)), asksPermission(asksPermission) {
    if (!asksPermission)
        stored.permit();
    // What was missed would only call a player who is here already.
    stored.takeDue(Calendar::get().now());
    nextFireTime = stored.nextFireTime();
}

DesktopNotifications::~DesktopNotifications() = default;

int DesktopNotifications::schedule(const Notification& notification, const std::string& channelId) {
    // Only ever moves the time forward to an earlier one: with 11:00 pending, a new 12:00 leaves
    // 11:00. Cancelling does not touch it, which costs at most one needless look into the store.
    nextFireTime = std::min(nextFireTime.value_or(notification.fireTime), notification.fireTime);
    return stored.add({notification.title, notification.text, pictureFor(notification), notification.launchData,
                       notification.fireTime, channelId});
}

void DesktopNotifications::deliverDue() {
    if (!nextFireTime || Calendar::get().now() < *nextFireTime)
        return;
    for (const NotificationSchedule::Entry& entry : stored.takeDue(Calendar::get().now())) {
        // Holds a copy of the entry, because a click can come after the loop has ended.
        const auto open = [entry] { Launch::get().arrive({.notification = entry.launchData}); };
        const auto showBanner = [entry, open] {
            local::NotificationBanner::Instance->show({entry.title, entry.text, entry.icon, open});
        };
        bus->show(entry, {.clicked = open, .failed = showBanner});
    }
    // One that is still there could not be taken; trying at every frame would not help.
    nextFireTime = stored.nextFireTime();
    // An entry a minute overdue is tried again in ten seconds; one that is an hour away keeps its
    // time.
    if (nextFireTime)
        nextFireTime = std::max(*nextFireTime, Calendar::get().now().addSeconds(10));
}

} // namespace desktop
