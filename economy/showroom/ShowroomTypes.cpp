#include "economy/showroom/ShowroomTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterShowroomTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
