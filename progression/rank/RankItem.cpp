/*
 * Registers the rank record type, which adds no fields to its base.
 */
#include "progression/rank/RankItem.h"

#include "engine/data/Registry.h"

namespace Items {

void RankItem::Reflect(engine::Registry& registry) {
    registry.Record<RankItem>("Items.RankItem").Base<Datas::ItemData>();
}

}  // namespace Items
