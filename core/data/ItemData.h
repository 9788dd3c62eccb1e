#pragma once
// The catalogue item record: the base of every weapon, armour, offer and rank record. Records
// are design-time content (content/records/), loaded once and read-only to the game, with one
// exception: `consumable` is used at run time as the shop's "revealed" mark.
//
// Pictures are named assets: `texture` and `thumbnail` hold the asset name of a texture or a
// sprite (for example "Weapons/Sniper_100"), which the render and UI layers resolve when they
// draw. An empty name means "no picture".

#include <string>

namespace engine {
class Registry;
}

namespace Datas {

// How an item is obtained.
enum class Type : int {
    gameItem = 0,      // bought with coins
    purchaseItem = 1,  // granted by an in-app purchase; the shop unlocks it without a charge
    adItem = 2,        // unlocked by rewarded videos; also payable with coins
    diamondItem = 3,   // bought with diamonds
};

// Display kind: how the shop, the owned-items list and the showroom group and present an item.
enum class dataType : int {
    Helicopter = 0,
    Sniper = 1,
    Grenade = 2,
    Assault = 3,
    Machine = 4,
    Cockpit = 5,
};

class ItemData {
public:
    // Polymorphic so that a loaded record can be asked whether it is a weapon or an armour.
    virtual ~ItemData() = default;

    // Registers the record type "Datas.ItemData" and its fields in declared order.
    static void Reflect(engine::Registry& registry);

    Type itemType = Type::gameItem;
    // Qualified: the member shares its name with the enumeration.
    Datas::dataType dataType = Datas::dataType::Helicopter;
    std::string id;                // decimal item id, unique in the catalogue (see ItemIds.h)
    std::string itemName;          // display name
    std::string texture;           // large picture (texture asset name)
    bool consumable = false;       // run time: revealed in the shop
    int rewardValue = 0;           // rewarded videos that unlock the item; 0 = no video counter
    std::string iapPurchaseMoney;  // price text shown for an offer when the store has none
    std::string thumbnail;         // small picture (sprite asset name)
};

}  // namespace Datas
