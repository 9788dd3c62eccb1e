#include "progression/daily/DailyTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterDailyTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
