#pragma once
// One owned item: its id and how many units the player holds. A plain record, saved as part of
// the owned-items JSON ("itemId" then "quantity").

#include <string>

namespace engine {
class Registry;
}

namespace Models {

struct InventoryEntry {
    // Registers "Models.InventoryEntry".
    static void Reflect(engine::Registry& registry);

    std::string itemId;
    int quantity = 0;
};

}  // namespace Models
