/*
 * Registers the league fields; the text leagueTresholdXp keeps the member's spelling, and data has
 * to use that same spelling.
 */
#include "core/data/LeagueData.h"

#include "engine/data/Registry.h"

namespace Datas {

void LeagueData::Reflect(engine::Registry& registry) {
    registry.Record<LeagueData>("Datas.LeagueData")
        .Field("leagueOrder", &LeagueData::leagueOrder)
        .Field("leagueName", &LeagueData::leagueName)
        .Field("leagueTresholdXp", &LeagueData::leagueTresholdXp)
        .Field("leagueImage", &LeagueData::leagueImage);
}

}  // namespace Datas
