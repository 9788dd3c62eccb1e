/*
 * Turns the seven notification texts of the settings into scheduled local notifications.
 * Initialize has to run before ScheduleLocalNotifications, because it adds the Drevik component
 * that the scheduler looks up on the same object. Each text is split into title and body, checked
 * against its marker in the player preferences, and handed to that component with either a delay
 * or a date. Rows are handled independently, so one that is skipped or fails does not hold back
 * the next.
 */
#include "services/notifications/NotificationManager.h"


#include "core/startup/AppSettings.h"
#include "core/util/EngineExtensions.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"
#include "services/notifications/Drevik.h"

namespace Managers {

using Extensions::EngineExtensions;
using Utilities::AppSettings;

namespace {

// "N days later, 19:00:00": the date N days on, at 19 hours, keeping the fraction of a second.
engine::DateTime DayAt19(engine::DateTime now, int days) {
    // For example, 3 March 08:15:30.250 with days = 2 gives 5 March 19:00:00.250: Date() drops the
    // time of day, then 19 hours and the 0.250 s are added back.
    const engine::DateTime later = now.AddDays(days);
    const std::int64_t fraction = later.Ticks() % engine::TimeSpan::TicksPerSecond;
    return engine::DateTime(later.Date().Ticks() + 19 * engine::TimeSpan::TicksPerHour + fraction, later.Kind());
}

// The text is held by reference, so a Row must not outlive the settings string it was built from.
struct Row {
    const std::string& text;
    const char* marker;
    // Days later at 19:00; 0 for the first-start notification two hours on.
    int days;
};

}  // namespace

void NotificationManager::Reflect(engine::Registry& registry) {
    registry.Component<NotificationManager>("Managers.NotificationManager");
}

void NotificationManager::Initialize() {
    auto& drevik = gameObject().AddComponent<Drevik::Runtime::Drevik>();
    drevik.Initialize();
}

// A non-empty text yields at least one part. "Hi, come back" gives "Hi" and " come back"; "Hi,"
// gives "Hi" and an empty second part.
std::optional<std::vector<std::string>> NotificationManager::ParseNotification(std::string_view rawText) {
    if (rawText.empty()) return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = rawText.find(',', start);
        parts.emplace_back(rawText.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

void NotificationManager::ScheduleLocalNotifications() {
    if (!AppSettings::LocalNotificationsEnabled) {
        EngineExtensions::LogError(*this, "LocalNotifications are disabled");
        return;
    }
    // Read once, so the seven rows are measured from the same moment even if midnight passes
    // during the loop.
    const engine::DateTime now = engine::DateTime::Now();
    const Row rows[] = {
        {AppSettings::LocalNotification0, "firstTimeLaunchPrefKey", 0},
        {AppSettings::LocalNotification1, "day1PrefKey", 1},
        {AppSettings::LocalNotification2, "day3PrefKey", 2},
        {AppSettings::LocalNotification3, "day7PrefKey", 7},
        {AppSettings::LocalNotification4, "day14PrefKey", 14},
        {AppSettings::LocalNotification5, "day21PrefKey", 21},
        {AppSettings::LocalNotification6, "day28PrefKey", 28},
    };
    Drevik::Runtime::Drevik* drevik = gameObject().GetComponent<Drevik::Runtime::Drevik>();
    if (!drevik) {
        EngineExtensions::LogError(*this, "Initialize was not called; no notification is scheduled");
        return;
    }
    for (const Row& row : rows) {
        const auto parts = ParseNotification(row.text);
        // Presence of the marker is what counts, not its value, which is why storing 0 below is
        // enough.
        if (!parts || engine::PlayerPrefs::HasKey(row.marker)) continue;
        const std::string& title = (*parts)[0];
        const std::string body = parts->size() > 1 ? (*parts)[1] : std::string();
        bool scheduled = false;
        if (row.days == 0) {
            // The hour limits keep the arrival two hours later between 07:00 and 23:59. A start at
            // 04:59 is skipped without storing the marker, so a later start can still schedule
            // this row.
            if (now.Hour() < 5 || now.Hour() > 21) continue;
            scheduled = drevik->ScheduleNotification(engine::TimeSpan(2, 0, 0), title, body);
        } else {
            const engine::DateTime at = DayAt19(now, row.days);
            if (row.days == 1 && (at.Hour() < 7 || at.Hour() > 23)) continue;
            scheduled = drevik->ScheduleNotification(at, title, body);
        }
        if (scheduled) engine::PlayerPrefs::SetInt(row.marker, 0);
    }
}

}  // namespace Managers
