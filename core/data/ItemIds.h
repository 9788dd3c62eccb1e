#pragma once
// Item-id numbering. Ids are decimal strings whose hundreds encode the kind:
//
//   assault rifle      0 to 99     fallback "0"
//   sniper rifle       100 to 199  fallback "100"
//   grenade launcher   200 to 299  fallback "200"
//   helicopter armour  300 to 379  fallback "300"   (380 to 399 belong to no kind)
//   machine gun        400 to 499  fallback "400"
//   cockpit rocket     500 to 599  fallback "500"
//   cockpit machine    600 to 699  fallback "600"
//
// The fallback ids are the default selections of player data and the items that a level
// unlocks and selects when a stored selection is empty or names an item of another kind; the
// catalogue always holds them.

#include <optional>
#include <string_view>

#include "core/data/ItemType.h"
#include "core/data/ShopItemCategory.h"

namespace Datas {

class ItemIds {
public:
    ItemIds() = delete;

    // The number of a canonical decimal id ("0", "105"; no sign, blanks or leading zeros), or
    // nothing for any other text.
    static std::optional<int> Number(std::string_view id);

    // The kind an id belongs to by its number; nothing for ids outside every range (such as
    // "380") and for texts that are no canonical decimal id.
    static std::optional<Enumerations::ShopItemCategory> CategoryOf(std::string_view id);

    // The fallback id of a kind; empty for a value outside the enumeration.
    static std::string_view Fallback(Enumerations::ShopItemCategory category);
    static std::string_view Fallback(Enumerations::ItemType type);
};

}  // namespace Datas
