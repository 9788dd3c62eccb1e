#include "sdk/notifications/NotificationsManager.h"

#include "sdk/Services.h"

namespace sdk::notifications {

// The store's events reach the component through delegates keyed by the component's own events,
// so that they can be removed again; the Ref guards a call after the component is gone.
void NotificationsManager::Forward(bool subscribe) {
    using D = engine::Delegate<const PendingNotification&>;
    LocalNotifications& store = Services::Of(world()).notifications();
    if (subscribe) {
        engine::Ref<NotificationsManager> ref(this);
        store.OnNotificationDelivered.Add(D(&OnNotificationDelivered, [ref](const PendingNotification& p) {
            if (ref) ref->OnNotificationDelivered.Invoke(p);
        }));
        store.OnNotificationExpired.Add(D(&OnNotificationExpired, [ref](const PendingNotification& p) {
            if (ref) ref->OnNotificationExpired.Invoke(p);
        }));
    } else {
        store.OnNotificationDelivered.Remove(D(&OnNotificationDelivered, [](const PendingNotification&) {}));
        store.OnNotificationExpired.Remove(D(&OnNotificationExpired, [](const PendingNotification&) {}));
    }
    subscribed_ = subscribe;
}

void NotificationsManager::Initialize(std::vector<Channel> channels) {
    // Subscribe before the store starts: it reports the notifications found expired at once.
    if (!subscribed_) Forward(true);
    Services::Of(world()).notifications().Initialize(std::move(channels));
}

PendingNotification NotificationsManager::ScheduleNotification(const Notification& n, const std::string& channelId) {
    return Services::Of(world()).notifications().ScheduleNotification(n, channelId);
}

void NotificationsManager::SetReschedule(int id, bool reschedule) {
    Services::Of(world()).notifications().SetReschedule(id, reschedule);
}

void NotificationsManager::DismissAllNotifications() { Services::Of(world()).notifications().DismissAllNotifications(); }

void NotificationsManager::OnDestroy() {
    if (subscribed_) Forward(false);
}

}  // namespace sdk::notifications
