#pragma once
// A currency pack: diamonds, possibly also no ads.

#include "economy/offers/BundleData.h"

namespace Items {

class BundleSingleItem : public Datas::BundleData {
public:
    // Registers "Items.BundleSingleItem".
    static void Reflect(engine::Registry& registry);
};

}  // namespace Items
