#pragma once
// Calls the player back with local notifications: one two hours after the first start (only when
// that start falls between 05:00 and 21:59 local time) and six on later days at 19:00. Each is
// scheduled once per installation, guarded by a marker in the player preferences; the texts are
// the "title, body" switches of the application settings.
//
// A marker is stored only once its notification was scheduled: a failed schedule leaves it for
// the next start instead of losing that notification for good. A text without a comma is the
// title alone, with an empty body.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"

namespace engine {
class Registry;
}

namespace Managers {

class NotificationManager : public Utilities::SingletonBehaviour<NotificationManager> {
public:
    static constexpr std::string_view SimpleName = "NotificationManager";
    static void Reflect(engine::Registry& registry);

    // Adds the notification component to this object.
    void Initialize();
    void ScheduleLocalNotifications();
    // The parts of "title, body" split at every comma (the body keeps the blank after the comma);
    // none for an empty text.
    static std::optional<std::vector<std::string>> ParseNotification(std::string_view rawText);
};

}  // namespace Managers
