#include "progression/rank/RankTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterRankTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
