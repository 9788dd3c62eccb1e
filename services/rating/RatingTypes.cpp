#include "services/rating/RatingTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterRatingTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
