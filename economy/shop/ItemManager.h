#pragma once
// One settings record per item kind, handed out by kind. The level asks for a kind's record when
// it resolves the selected weapon or armour; no behaviour depends on the values.

#include <map>
#include <string_view>

#include "core/data/ItemSettings.h"
#include "core/data/ItemType.h"
#include "core/util/SingletonBehaviour.h"

namespace engine {
class Registry;
}

namespace Managers {

class ItemManager : public Utilities::SingletonBehaviour<ItemManager> {
public:
    static constexpr std::string_view SimpleName = "ItemManager";

    // Registers "Managers.ItemManager".
    static void Reflect(engine::Registry& registry);

    std::map<Enumerations::ItemType, Items::ItemSettings> itemSettings;

    // The kind's record, or nullptr when the table has no row for it.
    const Items::ItemSettings* GetItemSettings(Enumerations::ItemType itemType) const;
};

}  // namespace Managers
