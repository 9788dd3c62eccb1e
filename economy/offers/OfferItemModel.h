#pragma once
// A level-bound offer (content/records/LevelOffers/): the offer record and the level index at
// which it applies.

namespace engine {
class Registry;
}
namespace Items {
class OfferItem;
}

namespace Models {

class OfferItemModel {
public:
    // Registers "Models.OfferItemModel".
    static void Reflect(engine::Registry& registry);

    const Items::OfferItem* offerItem = nullptr;
    int androidLevelId = 0;
    // Never read.
    int iosLevelId = 0;

    const Items::OfferItem* OfferItem() const { return offerItem; }
    int AndroidLevelID() const { return androidLevelId; }
    int IOSLevelID() const { return iosLevelId; }
};

}  // namespace Models
