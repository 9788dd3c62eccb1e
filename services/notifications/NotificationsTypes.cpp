#include "services/notifications/NotificationsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterNotificationsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
