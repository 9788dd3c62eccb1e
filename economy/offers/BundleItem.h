#pragma once
// A pack record of neither kind; the pack catalogue holds none and no screen shows one.

#include "economy/offers/BundleData.h"

namespace Items {

class BundleItem : public Datas::BundleData {
public:
    // Registers "Items.BundleItem".
    static void Reflect(engine::Registry& registry);
};

}  // namespace Items
