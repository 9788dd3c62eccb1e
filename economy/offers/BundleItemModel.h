#pragma once
// A store pack's catalogue entry (content/records/Packs/): its record, the title of its card, the
// price shown when the store has none (and the sort key), and whether it also removes ads.

#include <string>

namespace engine {
class Registry;
}
namespace Datas {
class BundleData;
}
namespace Items {
class BundleGroupItem;
class BundleSingleItem;
}  // namespace Items

namespace Models {

class BundleItemModel {
public:
    BundleItemModel() = default;
    explicit BundleItemModel(const Items::BundleGroupItem& pack);
    explicit BundleItemModel(const Items::BundleSingleItem& pack);

    // Registers "Models.BundleItemModel".
    static void Reflect(engine::Registry& registry);

    const Datas::BundleData* bundle = nullptr;
    std::string titleName;
    float cost = 0.0f;
    bool noAdsState = false;

    const Datas::BundleData* Bundle() const { return bundle; }
    const std::string& TitleName() const { return titleName; }
    float Cost() const { return cost; }
    bool NoAdsState() const { return noAdsState; }
};

}  // namespace Models
