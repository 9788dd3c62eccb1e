#pragma once
// The small notification component over the platform's local-notifications package: one channel,
// notifications scheduled by delay or by local date, and log lines for what was delivered or
// expired. The package's manager component sits on the same object; it is added at the first
// scheduling call of a process, and at that moment the delivered notifications are dismissed.

#include <string>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "sdk/notifications/NotificationsManager.h"

namespace engine {
class Registry;
}

namespace Drevik::Runtime {

class Drevik : public Utilities::SingletonBehaviour<Drevik> {
public:
    static constexpr std::string_view SimpleName = "Drevik";
    static void Reflect(engine::Registry& registry);

    // The one channel.
    static constexpr std::string_view ChannelId = "ch01";
    static constexpr std::string_view ChannelName = "Default Game Channel";
    static constexpr std::string_view ChannelDescription = "Generic notifications";

    engine::Ref<sdk::notifications::NotificationsManager> notificationManager;

    // Nothing to prepare: the package's manager comes with the first notification.
    void Initialize() {}
    // True when the package took the notification (so a caller may record that it is scheduled).
    bool ScheduleNotification(engine::TimeSpan delay, const std::string& title, const std::string& msg);
    bool ScheduleNotification(engine::DateTime localTime, const std::string& title, const std::string& msg);
    void AddLocalNotificationManager();
    // "Hello" / "Hope you are well." one minute ahead; nothing calls it in the game.
    void TestNotification();

private:
    bool Schedule(engine::DateTime localTime, const std::string& title, const std::string& msg);
    void OnDelivered(const sdk::notifications::PendingNotification& n);
    void OnExpired(const sdk::notifications::PendingNotification& n);
};

}  // namespace Drevik::Runtime
