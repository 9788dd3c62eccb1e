#pragma once
// Registration of the player-data folder's types with the engine registry: the item and league
// records and the enumerations they and the rest of the game share. Call once at start-up, before
// any content is loaded; calling it again changes nothing.
//
// Registered names:
//   records  Datas.ItemData, Items.WeaponItem, Items.ArmorItem, Items.OfferItem,
//            Datas.LeagueData, Items.LeagueItem, Items.ItemSettings
//   enums    Datas.Type, Datas.dataType, Items.Visions, Items.OfferType,
//            Enumerations.ShopItemCategory, Enumerations.ItemType, Behaviours.WeaponType

namespace engine {
class Registry;
}

namespace Datas {

void RegisterDataTypes(engine::Registry& registry);

}  // namespace Datas
