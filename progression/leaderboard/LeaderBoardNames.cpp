/*
 * Registers the opponents' name list as a data record with a single field.
 */
#include "progression/leaderboard/LeaderBoardNames.h"

#include "engine/data/Registry.h"

namespace Datas {

void LeaderBoardNames::Reflect(engine::Registry& registry) {
    registry.Record<LeaderBoardNames>("Datas.LeaderBoardNames").Field("names", &LeaderBoardNames::names);
}

}  // namespace Datas
