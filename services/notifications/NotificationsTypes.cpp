/*
 * Passes the registry to the notification manager and to the Drevik component it adds, so both
 * types are registered by one call.
 */
#include "services/notifications/NotificationsTypes.h"

#include "engine/data/Registry.h"
#include "services/notifications/Drevik.h"
#include "services/notifications/NotificationManager.h"

namespace Registration {

void RegisterNotificationsTypes(engine::Registry& registry) {
    Managers::NotificationManager::Reflect(registry);
    Drevik::Runtime::Drevik::Reflect(registry);
}

}  // namespace Registration
