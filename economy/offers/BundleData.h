#pragma once
// A store pack as a design-time record (content/records/Packs/): the store product it is sold as,
// the coins (weapon-and-armour pack) or diamonds (currency pack) it gives, and its picture.
// Loading records of this type gives the pack's own kind (BundleGroupItem or BundleSingleItem).

#include <string>

#include "sdk/purchasing/PurchasingTypes.h"

namespace engine {
class Registry;
}

namespace Datas {

class BundleData {
public:
    virtual ~BundleData() = default;

    // Registers "Datas.BundleData".
    static void Reflect(engine::Registry& registry);

    // The product type the pack is registered with.
    Purchasing::ProductType type = Purchasing::ProductType::Consumable;
    std::string purchaseID;
    int inGameMoney = 0;
    std::string thumbnail;
};

}  // namespace Datas
