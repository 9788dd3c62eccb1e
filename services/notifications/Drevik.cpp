/*
 * Schedules local notifications through a manager component on its own object. Both public
 * overloads reduce to a local date and go through Schedule, which creates the manager when the
 * object has none, submits the notification and marks it for rescheduling. Delivery and expiry
 * come back as events that are only logged.
 */
#include "services/notifications/Drevik.h"

#include "core/util/EngineExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace Drevik::Runtime {

using Extensions::EngineExtensions;
using sdk::notifications::NotificationsManager;
using sdk::notifications::PendingNotification;

void Drevik::Reflect(engine::Registry& registry) { registry.Component<Drevik>("Drevik.Runtime.Drevik"); }

bool Drevik::ScheduleNotification(engine::TimeSpan delay, const std::string& title, const std::string& msg) {
    // The delay is turned into a date at the moment of the call, so it counts from now.
    return Schedule(engine::DateTime::Now().Add(delay), title, msg);
}

bool Drevik::ScheduleNotification(engine::DateTime localTime, const std::string& title, const std::string& msg) {
    return Schedule(localTime, title, msg);
}

bool Drevik::Schedule(engine::DateTime localTime, const std::string& title, const std::string& msg) {
    // Looked up on the object, so a manager already there is reused without dismissing
    // notifications or subscribing handlers again.
    NotificationsManager* manager = gameObject().GetComponent<NotificationsManager>();
    if (!manager) {
        AddLocalNotificationManager();
        manager = notificationManager.get();
    }
    if (!manager) return false;
    const PendingNotification pending =
        manager->ScheduleNotification(sdk::notifications::Notification{title, msg, localTime});
    // An id of 0 is treated as a refusal: the caller gets false, and no reschedule mark is set for
    // it.
    if (pending.id == 0) {
        EngineExtensions::LogError(*this, "Notification not scheduled: " + title);
        return false;
    }
    manager->SetReschedule(pending.id, true);
    EngineExtensions::Log(*this, "Notification Scheduled: " + title + " " + msg + " True");
    return true;
}

// Each call adds a component and subscribes both handlers, so Schedule calls it only after finding
// no manager on the object. The channel is registered here, before the first notification is
// submitted.
void Drevik::AddLocalNotificationManager() {
    EngineExtensions::Log(*this, "Local notification manager added");
    NotificationsManager& manager = gameObject().AddComponent<NotificationsManager>();
    notificationManager = engine::Ref<NotificationsManager>(manager);
    manager.Initialize({sdk::notifications::Channel{std::string(ChannelId), std::string(ChannelName),
                                                    std::string(ChannelDescription)}});
    manager.DismissAllNotifications();
    manager.OnNotificationDelivered.Add({this, &Drevik::OnDelivered});
    manager.OnNotificationExpired.Add({this, &Drevik::OnExpired});
}

void Drevik::TestNotification() { ScheduleNotification(engine::TimeSpan(0, 1, 0), "Hello", "Hope you are well."); }

void Drevik::OnDelivered(const PendingNotification& n) {
    EngineExtensions::Log(*this, "Local Notification Delivered: " + n.notification.Title);
}

void Drevik::OnExpired(const PendingNotification& n) {
    EngineExtensions::Log(*this, "Local Notification Expired: " + n.notification.Title);
}

}  // namespace Drevik::Runtime
