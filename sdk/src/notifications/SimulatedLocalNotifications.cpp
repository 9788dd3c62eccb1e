/*
 * Schedules notifications, keeps them in a JSON file and delivers them as the world's frames pass.
 * The constructor loads the file and joins the world as a system; Initialize then sets the
 * channels, which scheduling needs, and announces what expired between runs. OnFrameBegin moves
 * due entries from scheduled_ to delivered_, saves, and only then raises the events. Changes to
 * either list are written at once by Save, so the file follows the memory.
 */
#include "sdk/notifications/SimulatedLocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "sdk/Services.h"

namespace sdk::notifications {

namespace {

constexpr std::string_view kStoreFile = "notifications.json";

// The stored form. Times are the 64-bit binary form of their instant, so a notification keeps its
// moment when the local offset changes between runs.
struct StoredNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    std::int64_t delivery = 0;
    bool reschedule = false;
};

// The whole content of the file. nextId is stored because the lists alone cannot tell which ids
// were used: dismissing removes delivered entries together with their ids.
struct StoredNotifications {
    int nextId = 1;
    std::vector<StoredNotification> scheduled;
    std::vector<StoredNotification> delivered;
};

void RegisterStoreTypes(engine::Registry& registry) {
    // Registering again is silent, so every store may ask.
    registry.Record<StoredNotification>("Sdk.StoredNotification")
        .Field("id", &StoredNotification::id)
        .Field("channelId", &StoredNotification::channelId)
        .Field("title", &StoredNotification::title)
        .Field("body", &StoredNotification::body)
        .Field("delivery", &StoredNotification::delivery)
        .Field("reschedule", &StoredNotification::reschedule);
    registry.Record<StoredNotifications>("Sdk.StoredNotifications")
        .Field("nextId", &StoredNotifications::nextId)
        .Field("scheduled", &StoredNotifications::scheduled)
        .Field("delivered", &StoredNotifications::delivered);
}

}  // namespace

// The types are registered before Load parses the file into them, and the world gets the system
// only when the lists are filled.
SimulatedLocalNotifications::SimulatedLocalNotifications(Services& services) : services_(services) {
    RegisterStoreTypes(engine::Registry::Instance());
    Load();
    services_.world().AddSystem(this);
}

// The world was given a plain pointer to this object, so it has to be taken back before the object
// goes.
SimulatedLocalNotifications::~SimulatedLocalNotifications() { services_.world().RemoveSystem(this); }

std::string SimulatedLocalNotifications::path() const {
    return engine::files::Combine(engine::Application::persistentDataPath(), kStoreFile);
}

void SimulatedLocalNotifications::Load() {
    const std::string file = path();
    auto text = engine::files::ReadAllText(file);
    // No readable file, as on a first run, means an empty store and is not logged.
    if (!text) return;
    StoredNotifications stored;
    std::string error;
    if (!engine::JsonUtility::FromJson(*text, stored, &error)) {
        engine::log::Error("[SimulatedLocalNotifications]: " + file + " is unreadable (" + error +
                           "); it is kept as " + file + ".corrupt and the store starts empty");
        if (!engine::files::WriteAllTextAtomic(file + ".corrupt", *text))
            engine::log::Warning("[SimulatedLocalNotifications]: cannot keep " + file + ".corrupt");
        // With the bad file gone the next run starts without meeting it again; its text was
        // written to the copy beforehand. Returning here leaves the lists empty and nextId_
        // untouched.
        engine::files::Delete(file);
        return;
    }
    const engine::WallClock& clock = services_.world().wallClock();
    // The counterpart of toStored in Save: a field added to the stored form has to be handled in
    // both, or it is lost between runs.
    auto toPending = [&](const StoredNotification& s) {
        PendingNotification p;
        p.id = s.id;
        p.channelId = s.channelId;
        p.notification.Title = s.title;
        p.notification.Body = s.body;
        p.notification.DeliveryTime = engine::DateTime::FromBinary(s.delivery, clock);
        p.Reschedule = s.reschedule;
        return p;
    };
    // Ids start at 1 at the lowest, whatever the file says.
    nextId_ = std::max(1, stored.nextId);
    for (const auto& s : stored.delivered) delivered_.push_back(toPending(s));
    // What came due while the game was closed was shown by the phone: it is reported as expired.
    const engine::DateTime now = engine::DateTime::UtcNow();
    for (const auto& s : stored.scheduled) {
        PendingNotification p = toPending(s);
        // Keeps new ids clear of the scheduled ones even if the stored counter lags: with nextId 3
        // and a scheduled id 7, the next id is 8.
        nextId_ = std::max(nextId_, p.id + 1);
        if (p.notification.DeliveryTime.ToUniversalTime(clock) <= now) expired_.push_back(p);
        else scheduled_.push_back(p);
    }
    for (const auto& p : expired_) delivered_.push_back(p);
    // Expired entries now count as delivered. Saving that at once keeps the next run from finding
    // them scheduled and reporting them again.
    if (!expired_.empty()) Save();
}

void SimulatedLocalNotifications::Save() const {
    const engine::WallClock& clock = services_.world().wallClock();
    auto toStored = [&](const PendingNotification& p) {
        return StoredNotification{p.id, p.channelId, p.notification.Title, p.notification.Body,
                                  p.notification.DeliveryTime.ToBinary(clock), p.Reschedule};
    };
    StoredNotifications stored;
    stored.nextId = nextId_;
    for (const auto& p : scheduled_) stored.scheduled.push_back(toStored(p));
    for (const auto& p : delivered_) stored.delivered.push_back(toStored(p));
    std::string error;
    if (!engine::files::WriteAllTextAtomic(path(), engine::JsonUtility::ToJson(stored), &error))
        engine::log::Error("[SimulatedLocalNotifications]: cannot store the notifications: " + error);
}

void SimulatedLocalNotifications::Initialize(std::vector<Channel> channels) {
    channels_ = std::move(channels);
    initialized_ = true;
    services_.Report("notifications", "Initialize", JsonLine().Add("channels", static_cast<int>(channels_.size())));
    // The list is emptied before the handlers run, so a second Initialize, even from inside a
    // handler, reports nothing twice. Handlers must be attached before this call to hear of these.
    auto expired = std::move(expired_);
    expired_.clear();
    for (const auto& p : expired) OnNotificationExpired.Invoke(p);
}

PendingNotification SimulatedLocalNotifications::ScheduleNotification(const Notification& n, const std::string& channelId) {
    // A refusal returns a default PendingNotification, uses up no id and changes no list. An
    // Initialize with no channels is refused here as well.
    if (!initialized_ || channels_.empty()) {
        engine::log::Error("[SimulatedLocalNotifications]: a notification was scheduled before Initialize; refused");
        return {};
    }
    // An empty channel id means the first channel given to Initialize, so the order of that list
    // matters.
    const std::string channel = channelId.empty() ? channels_.front().id : channelId;
    if (std::none_of(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.id == channel; })) {
        engine::log::Error("[SimulatedLocalNotifications]: unknown channel \"" + channel + "\"; refused");
        return {};
    }
    PendingNotification p;
    p.id = nextId_++;
    p.channelId = channel;
    p.notification = n;
    // A delivery time already past is accepted; the next OnFrameBegin delivers it.
    scheduled_.push_back(p);
    Save();
    services_.Report("notifications", "ScheduleNotification",
                     JsonLine()
                         .Add("id", p.id)
                         .Add("channel", channel)
                         .Add("title", n.Title)
                         .Add("body", n.Body)
                         .Add("deliveryTime", n.DeliveryTime.ToString()));
    return p;
}

// Reaches only notifications still scheduled. An id that is unknown or already delivered is passed
// over without a log line or a save.
void SimulatedLocalNotifications::SetReschedule(int id, bool reschedule) {
    for (auto& p : scheduled_)
        if (p.id == id) {
            p.Reschedule = reschedule;
            Save();
            return;
        }
}

void SimulatedLocalNotifications::DismissAllNotifications() {
    services_.Report("notifications", "DismissAllNotifications",
                     JsonLine().Add("dismissed", static_cast<int>(delivered_.size())));
    // The report above is made even for zero entries, but the file is written only if something
    // was removed. Scheduled notifications stay.
    if (delivered_.empty()) return;
    delivered_.clear();
    Save();
}

void SimulatedLocalNotifications::OnFrameBegin(engine::World& world) {
    if (scheduled_.empty()) return;
    const engine::WallClock& clock = world.wallClock();
    const engine::DateTime now = clock.UtcNow();
    std::vector<PendingNotification> due;
    // erase returns the next element, so the iterator advances by itself only when the entry
    // stays.
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->notification.DeliveryTime.ToUniversalTime(clock) <= now) {
            due.push_back(*it);
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // Orders by delivery time, then by id. std::sort does not keep equal elements in place, so
    // without the id the order of equal times would be open.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.notification.DeliveryTime != b.notification.DeliveryTime
                   ? a.notification.DeliveryTime < b.notification.DeliveryTime
                   : a.id < b.id;
    });
    for (const auto& p : due) delivered_.push_back(p);
    Save();
    // The events come last, with lists and file already up to date. The loop walks the local copy,
    // so a handler may schedule or dismiss notifications without disturbing it.
    for (const auto& p : due) {
        services_.Report("notifications", "Delivered", JsonLine().Add("id", p.id).Add("title", p.notification.Title));
        OnNotificationDelivered.Invoke(p);
    }
}

}  // namespace sdk::notifications
