/*
 * Registers the league table's record, whose fields come solely from Datas::LeagueData.
 */
#include "core/data/LeagueItem.h"

#include "engine/data/Registry.h"

namespace Items {

void LeagueItem::Reflect(engine::Registry& registry) {
    registry.Record<LeagueItem>("Items.LeagueItem").Base<Datas::LeagueData>();
}

}  // namespace Items
