/*
 * Follows notifications from the game-side manager into the store behind it, through delivery,
 * restarts and a damaged file. Due times are compared with the wall clock, which the tests move by
 * running the world, by advancing the clock or by restarting with a closed period. A notification
 * that comes due while the game runs is reported as delivered, one that came due while it was
 * closed as expired.
 */
#include "sdk/notifications/SimulatedLocalNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "sdk/notifications/NotificationsManager.h"

namespace sdk::notifications {
namespace {

using hf::test::SdkWorld;

const std::vector<Channel> kChannels = {{"ch01", "Default Game Channel", "Generic notifications"}};

// The package as the game uses it: a component on an object, initialized with the channel.
struct Package {
    // The handlers capture this, so a Package must stay where it was built and outlive the events
    // it listens to.
    explicit Package(SdkWorld& sw) : manager(&sw.w().CreateGameObject("Notifications").AddComponent<NotificationsManager>()) {
        manager->OnNotificationDelivered.Add([this](const PendingNotification& p) { delivered.push_back(p.notification.Title); });
        manager->OnNotificationExpired.Add([this](const PendingNotification& p) { expired.push_back(p.notification.Title); });
        // Has to follow the subscriptions: expired notifications are reported during this call,
        // and a handler added later would miss them.
        manager->Initialize(kChannels);
    }
    NotificationsManager* manager;
    std::vector<std::string> delivered, expired;
};

Notification At(SdkWorld&, std::string title, engine::TimeSpan fromNow) {
    return Notification{std::move(title), "body", engine::DateTime::Now().Add(fromNow)};
}

TEST(LocalNotificationsTest, DeliversWhenTheWallClockPassesItsTime) {
    SdkWorld sw;
    Package pkg(sw);
    // The later one is scheduled first, so the result shows that the due time decides and not the
    // order of scheduling.
    pkg.manager->ScheduleNotification(At(sw, "late", engine::TimeSpan(2, 0, 0)));
    pkg.manager->ScheduleNotification(At(sw, "soon", engine::TimeSpan(0, 0, 30)));
    // One second short of the due time; the two seconds that follow carry the clock past it.
    sw.RunFor(29.0f);
    EXPECT_TRUE(pkg.delivered.empty());
    sw.RunFor(2.0f);
    EXPECT_EQ(pkg.delivered, std::vector<std::string>{"soon"});
    // A jump of the clock delivers nothing by itself. The next frame notices that the time has
    // passed.
    sw.world->clock().Advance(engine::TimeSpan(3, 0, 0));
    sw.Frames(1);
    EXPECT_EQ(pkg.delivered, (std::vector<std::string>{"soon", "late"}));
    EXPECT_TRUE(sw.services().notifications().scheduled().empty());
}

TEST(LocalNotificationsTest, SurvivesARestartAndReportsWhatCameDueWhileClosed) {
    SdkWorld sw;
    {
        Package pkg(sw);
        pkg.manager->ScheduleNotification(At(sw, "day1", engine::TimeSpan(1, 0, 0, 0)));
        pkg.manager->ScheduleNotification(At(sw, "day7", engine::TimeSpan(7, 0, 0, 0)));
    }
    // Two days closed: "day1" is overdue and "day7" still has five days to go. The six days of the
    // second restart then bring that one due as well.
    sw.Restart(engine::TimeSpan(2, 0, 0, 0));
    Package pkg(sw);
    EXPECT_EQ(pkg.expired, std::vector<std::string>{"day1"});
    auto& store = sw.services().notifications();
    ASSERT_EQ(store.scheduled().size(), 1u);
    EXPECT_EQ(store.scheduled()[0].notification.Title, "day7");
    // Dismissing clears what was delivered; what is still to come stays.
    pkg.manager->DismissAllNotifications();
    EXPECT_TRUE(store.delivered().empty());
    sw.Restart(engine::TimeSpan(6, 0, 0, 0));
    // The restart destroyed the earlier world, so pkg.manager must not be used from here on.
    Package again(sw);
    EXPECT_EQ(again.expired, std::vector<std::string>{"day7"});
}

TEST(LocalNotificationsTest, ACorruptStoreIsSetAsideAndTheStoreStartsEmpty) {
    SdkWorld sw;
    // JSON cut off in the middle of an object, put in place before the Package initializes the
    // store.
    ASSERT_TRUE(engine::files::WriteAllTextAtomic(sw.DataFile("notifications.json"), "{\"scheduled\": [{\"id\": \"x\""));
    engine::log::Capture capture;
    Package pkg(sw);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "notifications.json"));
    // The unreadable file is kept under another name, so the next save does not overwrite it.
    EXPECT_TRUE(engine::files::Exists(sw.DataFile("notifications.json.corrupt")));
    EXPECT_NE(pkg.manager->ScheduleNotification(At(sw, "fresh", engine::TimeSpan(1, 0, 0))).id, 0);
    sw.Restart();
    EXPECT_EQ(sw.services().notifications().scheduled().size(), 1u);
}

TEST(LocalNotificationsTest, RefusesSchedulesBeforeInitializeOrOnAnUnknownChannel) {
    SdkWorld sw;
    auto& store = sw.services().notifications();
    engine::log::Capture capture;
    // An id of 0 means the schedule was refused. Each refusal logs one error and leaves the store
    // empty.
    EXPECT_EQ(store.ScheduleNotification(Notification{"t", "b", engine::DateTime::Now()}).id, 0);
    store.Initialize(kChannels);
    EXPECT_EQ(store.ScheduleNotification(Notification{"t", "b", engine::DateTime::Now()}, "nope").id, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(store.scheduled().empty());
}

}  // namespace
}  // namespace sdk::notifications
