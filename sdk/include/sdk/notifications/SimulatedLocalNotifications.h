#pragma once
// The local notification store (LocalNotifications.h): kept in "notifications.json" in the data
// folder, delivered against the world's wall clock, checked at the start of every frame.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "sdk/notifications/LocalNotifications.h"

namespace sdk {
class Services;
}

namespace sdk::notifications {

class SimulatedLocalNotifications : public LocalNotifications, public engine::WorldSystem {
public:
    explicit SimulatedLocalNotifications(Services& services);
    ~SimulatedLocalNotifications() override;

    void Initialize(std::vector<Channel> channels) override;
    bool initialized() const override { return initialized_; }
    PendingNotification ScheduleNotification(const Notification& n, const std::string& channelId = {}) override;
    void SetReschedule(int id, bool reschedule) override;
    void DismissAllNotifications() override;
    std::vector<PendingNotification> scheduled() const override { return scheduled_; }
    std::vector<PendingNotification> delivered() const override { return delivered_; }

    void OnFrameBegin(engine::World& world) override;

private:
    void Load();
    void Save() const;
    std::string path() const;

    Services& services_;
    std::vector<Channel> channels_;
    std::vector<PendingNotification> scheduled_;
    std::vector<PendingNotification> delivered_;
    // Found past due at load, reported as expired once the package is initialized.
    std::vector<PendingNotification> expired_;
    int nextId_ = 1;
    bool initialized_ = false;
};

}  // namespace sdk::notifications
