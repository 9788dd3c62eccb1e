/*
 * Runs the notification manager against a simulated store, a settable local clock and stored
 * preferences, and checks what each start of the game schedules. A test sets the clock, calls
 * Start, reads the store back through Scheduled and looks for the marker keys in PlayerPrefs.
 * Pending notifications and markers outlive a restart of the world, so a second Start meets what
 * the first one left. The texts are static settings shared by the whole process, so the fixture
 * puts in its own and restores the old ones.
 */
#include "services/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/AppSettings.h"
#include "engine/core/Log.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "services/ServicesFixture.h"
#include "services/notifications/Drevik.h"

namespace {

using hf::test::ServicesWorld;
using Managers::NotificationManager;
using Utilities::AppSettings;

// The order follows the text numbers: kMarkers[i] is stored once the notification from Text(i) is
// scheduled, so loops that start at 1 leave out the first-start one.
const char* const kMarkers[] = {"firstTimeLaunchPrefKey", "day1PrefKey", "day3PrefKey", "day7PrefKey",
                                "day14PrefKey", "day21PrefKey", "day28PrefKey"};

class NotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must list the texts in the same order as Text(i), because TearDown writes saved_[i] back
        // through that index.
        saved_ = {AppSettings::LocalNotification0, AppSettings::LocalNotification1, AppSettings::LocalNotification2,
                  AppSettings::LocalNotification3, AppSettings::LocalNotification4, AppSettings::LocalNotification5,
                  AppSettings::LocalNotification6};
        // Gives "Title3, Body3" for 3. The comma parts title from body and the space after it
        // stays with the body, hence "Title3| Body3" in the expectations.
        for (int i = 0; i < 7; ++i) *Text(i) = "Title" + std::to_string(i) + ", Body" + std::to_string(i);
    }
    void TearDown() override {
        for (int i = 0; i < 7; ++i) *Text(i) = saved_[static_cast<std::size_t>(i)];
        AppSettings::LocalNotificationsEnabled = true;
        ResetSingletons();
    }
    // Returns a pointer to the live setting, so callers can read and overwrite it. The index must
    // be 0 to 6; it is not checked.
    static std::string* Text(int i) {
        std::string* texts[] = {&AppSettings::LocalNotification0, &AppSettings::LocalNotification1,
                                &AppSettings::LocalNotification2, &AppSettings::LocalNotification3,
                                &AppSettings::LocalNotification4, &AppSettings::LocalNotification5,
                                &AppSettings::LocalNotification6};
        return texts[i];
    }
    static void ResetSingletons() {
        NotificationManager::ResetForTests();
        Drevik::Runtime::Drevik::ResetForTests();
    }
    // One start of the game: the manager's two calls as start-up makes them.
    NotificationManager& Start() {
        // Statics live as long as the test process, so without this a second Start would meet the
        // singletons of the first.
        ResetSingletons();
        auto& manager = sw.w().CreateGameObject("NotificationManager").AddComponent<NotificationManager>();
        manager.Initialize();
        manager.ScheduleLocalNotifications();
        return manager;
    }
    // "title @ yyyy-MM-dd HH:mm:ss" of every scheduled notification, in scheduling order.
    std::vector<std::string> Scheduled() {
        std::vector<std::string> out;
        for (const auto& p : sw.services().notifications().scheduled())
            out.push_back(p.notification.Title + "|" + p.notification.Body + " @ " + p.notification.DeliveryTime.ToString());
        return out;
    }
    ServicesWorld sw;
    std::vector<std::string> saved_;
};

TEST_F(NotificationManagerTest, AFirstStartLateAtNightSchedulesTheDaysAndALaterStartTheFirstOne) {
    sw.SetLocalTime(2026, 3, 10, 23, 30);
    Start();
    // Counted from 10 March the days are 1, 2, 7, 14, 21 and 28, each at 19:00; March has 31 days,
    // so the last falls on 7 April.
    EXPECT_EQ(Scheduled(), (std::vector<std::string>{
                               "Title1| Body1 @ 2026-03-11 19:00:00", "Title2| Body2 @ 2026-03-12 19:00:00",
                               "Title3| Body3 @ 2026-03-17 19:00:00", "Title4| Body4 @ 2026-03-24 19:00:00",
                               "Title5| Body5 @ 2026-03-31 19:00:00", "Title6| Body6 @ 2026-04-07 19:00:00"}));
    // The missing marker is what lets the next start still schedule this notification.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("firstTimeLaunchPrefKey"));
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(engine::PlayerPrefs::HasKey(kMarkers[i])) << kMarkers[i];

    sw.Restart(engine::TimeSpan(0, 10, 30, 0));  // the next morning, 10:00
    Start();
    const auto all = Scheduled();
    // The six from the night before are still pending and their markers keep them from being
    // scheduled twice, so only one is added, at the end.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all.back(), "Title0| Body0 @ 2026-03-11 12:00:00");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("firstTimeLaunchPrefKey"));
}

TEST_F(NotificationManagerTest, ALaterStartSchedulesNothingAndLeavesDeliveredNotificationsAlone) {
    sw.SetLocalTime(2026, 3, 10, 10, 0);
    Start();
    ASSERT_EQ(Scheduled().size(), 7u);
    sw.RunFor(1.0f);
    // The first-start notification was due at 12:00 on 10 March. The clock now stands just after
    // 10:00 on the 11th, before the day's 19:00 one, so one is delivered and six remain.
    sw.Restart(engine::TimeSpan(1, 0, 0, 0));  // the first-start notification came while closed
    auto& store = sw.services().notifications();
    ASSERT_EQ(store.delivered().size(), 1u);
    NotificationManager& manager = Start();
    EXPECT_EQ(store.scheduled().size(), 6u);
    // Nothing was scheduled, so the package's manager was not made and nothing was dismissed.
    EXPECT_EQ(manager.gameObject().GetComponent<sdk::notifications::NotificationsManager>(), nullptr);
    EXPECT_EQ(store.delivered().size(), 1u);
}

TEST_F(NotificationManagerTest, SwitchedOffOrWithoutTextNothingIsScheduledAndNoMarkerStored) {
    sw.SetLocalTime(2026, 3, 10, 10, 0);
    AppSettings::LocalNotificationsEnabled = false;
    engine::log::Capture capture;
    Start();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "LocalNotifications are disabled"));
    EXPECT_TRUE(Scheduled().empty());
    for (const char* m : kMarkers) EXPECT_FALSE(engine::PlayerPrefs::HasKey(m)) << m;

    AppSettings::LocalNotificationsEnabled = true;
    *Text(2) = "";
    *Text(3) = "No comma here";
    Start();
    const auto all = Scheduled();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("day3PrefKey"));
    // Text 2 is empty and drops out, so position 2 holds text 3 with its own date. Without a comma
    // the whole text is the title and the body is empty.
    EXPECT_EQ(all[2], "No comma here| @ 2026-03-17 19:00:00");
}

// A store that refuses every notification, as a device whose package fails would.
class RefusingStore : public sdk::notifications::SimulatedLocalNotifications {
public:
    using SimulatedLocalNotifications::SimulatedLocalNotifications;
    // The default-made result is how the failure shows: nothing enters the store, and the manager
    // must then leave the marker unset.
    sdk::notifications::PendingNotification ScheduleNotification(const sdk::notifications::Notification&,
                                                                 const std::string&) override {
        return {};
    }
};

TEST_F(NotificationManagerTest, AFailedScheduleKeepsItsMarkerUnsetForTheNextStart) {
    sw.SetLocalTime(2026, 3, 10, 10, 0);
    sw.services().Install(std::make_unique<RefusingStore>(sw.services()));
    Start();
    for (const char* m : kMarkers) EXPECT_FALSE(engine::PlayerPrefs::HasKey(m)) << m;
    // The world comes back with a store that accepts notifications, so all seven go through.
    sw.Restart();
    Start();
    EXPECT_EQ(Scheduled().size(), 7u);
    for (const char* m : kMarkers) EXPECT_TRUE(engine::PlayerPrefs::HasKey(m)) << m;
}

TEST(ParseNotificationTest, SplitsAtEveryComma) {
    using V = std::vector<std::string>;
    // Empty text gives no value at all, unlike "alone", which gives a list of one.
    EXPECT_EQ(NotificationManager::ParseNotification(""), std::nullopt);
    EXPECT_EQ(NotificationManager::ParseNotification("Hurry!, Tap to hunt!"), (V{"Hurry!", " Tap to hunt!"}));
    EXPECT_EQ(NotificationManager::ParseNotification("a,b,c"), (V{"a", "b", "c"}));
    EXPECT_EQ(NotificationManager::ParseNotification("title,"), (V{"title", ""}));
    EXPECT_EQ(NotificationManager::ParseNotification("alone"), (V{"alone"}));
}

}  // namespace
