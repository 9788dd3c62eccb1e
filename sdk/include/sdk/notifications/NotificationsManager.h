#pragma once
// The local-notifications package's manager component: what a game object carries to talk to
// the package. It forwards to the world's notification store (LocalNotifications.h) and re-raises
// its delivered and expired events, so a listener on the component goes away with it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "sdk/notifications/LocalNotifications.h"

namespace sdk::notifications {

class NotificationsManager : public engine::Component {
public:
    engine::Event<const PendingNotification&> OnNotificationDelivered;
    engine::Event<const PendingNotification&> OnNotificationExpired;

    void Initialize(std::vector<Channel> channels);
    PendingNotification ScheduleNotification(const Notification& n, const std::string& channelId = {});
    void SetReschedule(int id, bool reschedule);
    void DismissAllNotifications();

protected:
    void OnDestroy() override;

private:
    void Forward(bool subscribe);
    bool subscribed_ = false;
};

}  // namespace sdk::notifications
