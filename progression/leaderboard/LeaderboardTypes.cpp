#include "progression/leaderboard/LeaderboardTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterLeaderboardTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
