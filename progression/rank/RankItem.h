#pragma once
// A rank of the player (a named badge): the catalogue record's id, name and picture. Design-time
// content under content/records/Ranks/, keyed in the rank table by the level index it begins at.

#include "core/data/ItemData.h"

namespace Items {

class RankItem : public Datas::ItemData {
public:
    static void Reflect(engine::Registry& registry);
};

}  // namespace Items
