#pragma once
// The local-notifications package: notification channels, notifications scheduled for a local
// date and time, dismissing the delivered ones, and the delivered and expired events.
//
// Time is the world's wall clock (engine/core/Clock.h), so under the manual clock of tests and
// headless runs a week of notifications passes in a moment. Scheduled notifications are kept in
// "notifications.json" in the data folder, so they survive the process: one whose time passes
// while the game runs is delivered (OnNotificationDelivered, in the first frame at or after its
// time); one whose time passed while the game was not running is found at the next start and
// reported as expired (OnNotificationExpired), the way a phone reports a notification it showed
// while the game was closed. Either way it then sits among the delivered notifications until
// DismissAllNotifications, which clears those and only those: scheduled ones stay.
//
// A corrupt or unreadable store file is logged, moved aside as "notifications.json.corrupt" and
// replaced by an empty one; nothing else is lost.
//
// The package's front is a component (NotificationsManager.h) that a game object carries; the
// store behind it belongs to the world's stand-ins (Services.h).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace sdk::notifications {

struct Channel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string Title;
    std::string Body;
    // Local time of delivery.
    engine::DateTime DeliveryTime;
};

struct PendingNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
    // Scheduled again after the device restarts.
    bool Reschedule = false;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Delivered while the game runs, and found delivered at start-up (see the header comment).
    engine::Event<const PendingNotification&> OnNotificationDelivered;
    engine::Event<const PendingNotification&> OnNotificationExpired;

    virtual void Initialize(std::vector<Channel> channels) = 0;
    virtual bool initialized() const = 0;
    // Schedules N on CHANNELID (the first channel when empty); the answer names the stored one.
    // Refused (id 0, logged) before Initialize or for an unknown channel.
    virtual PendingNotification ScheduleNotification(const Notification& n, const std::string& channelId = {}) = 0;
    // Sets the reschedule flag of the scheduled notification ID and stores it.
    virtual void SetReschedule(int id, bool reschedule) = 0;
    // Clears the delivered notifications; scheduled ones stay.
    virtual void DismissAllNotifications() = 0;

    virtual std::vector<PendingNotification> scheduled() const = 0;
    virtual std::vector<PendingNotification> delivered() const = 0;
};

}  // namespace sdk::notifications
