// The shop catalogue over the shipped content: the start-up grant, selections and the stats they
// write, payment in coins and diamonds, packs and the catalogue search.

#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "core/data/ArmorItem.h"
#include "core/data/PlayerData.h"
#include "core/data/WeaponItem.h"
#include "economy/offers/BundleItemModel.h"
#include "engine/core/Log.h"

namespace hftest {
namespace {

using Datas::PlayerData;
using Enumerations::ShopItemCategory;

// Adds nothing to EconomyScene, which supplies StartScene, shop() and inventory(). StartScene may
// run more than once in a test, and a second call plays the next start of the game.
class ShopManagerTest : public EconomyScene {};

// The id must name a weapon in the catalogue: neither the entry nor the cast is checked before it
// is dereferenced.
const Items::WeaponItem& Weapon(Managers::ShopManager& shop, const char* id) {
    return *dynamic_cast<const Items::WeaponItem*>(shop.Find(id)->item);
}

TEST_F(ShopManagerTest, AFreshInstallOwnsAndSelectsTheDefaultSniperAndArmourOnce) {
    StartScene();
    // The whole saved text is compared, so a second grant, another quantity or armour stored
    // before the rifle would all fail here.
    EXPECT_EQ(PlayerData::Inventory(), R"({"list":[{"itemId":"100","quantity":1},{"itemId":"300","quantity":1}]})");
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "100");
    EXPECT_EQ(PlayerData::SelectedArmor(), "300");
    EXPECT_EQ(PlayerData::PlayerHealth(), 1000.0f);
    const auto& armour = *dynamic_cast<const Items::ArmorItem*>(shop().Find("300")->item);
    // Selecting armour writes its helicopterHealth to PlayerTime, so the two differently named
    // values must agree.
    EXPECT_EQ(PlayerData::PlayerTime(), armour.helicopterHealth);
    EXPECT_EQ(PlayerData::HelicopterSpeed(), armour.heliSpeed);
    EXPECT_EQ(PlayerData::SniperAmmo(), Weapon(shop(), "100").gunAmmo);

    // The player picks another rifle; the next start grants nothing and keeps the choice.
    inventory().AddItem("101", 1);
    shop().SetSelected(ShopItemCategory::SniperGun, "101");
    StartScene();
    // Still 1 and not 2: the second start found the saved inventory and did not repeat the grant.
    EXPECT_EQ(inventory().GetQuantity("100"), 1);
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "101");
    EXPECT_EQ(PlayerData::GunDamage(), Weapon(shop(), "101").gunDamage);
}

TEST_F(ShopManagerTest, TheWeaponSelectedLastOwnsTheSharedStatsWhileEachKindKeepsItsClip) {
    StartScene();
    // Neither weapon has been added to the inventory; SetSelected works without ownership.
    shop().SetSelected(ShopItemCategory::SniperGun, "103");
    shop().SetSelected(ShopItemCategory::MachineGun, "402");
    const auto& sniper = Weapon(shop(), "103");
    const auto& machine = Weapon(shop(), "402");
    // Damage and stability have one slot for both kinds of weapon, so the machine gun chosen
    // second has overwritten the rifle's values.
    EXPECT_EQ(PlayerData::GunDamage(), machine.gunDamage);
    EXPECT_EQ(PlayerData::GunStability(), machine.gunStability);
    EXPECT_EQ(PlayerData::MachineGunAmmo(), machine.gunAmmo);
    EXPECT_EQ(PlayerData::SniperAmmo(), sniper.gunAmmo);
    // With equal clips the two checks above would pass even if both kinds shared one ammo value.
    EXPECT_NE(sniper.gunAmmo, machine.gunAmmo);
    EXPECT_TRUE(shop().IsSelected(ShopItemCategory::SniperGun, "103"));
    EXPECT_EQ(shop().GetSelectedItem(ShopItemCategory::MachineGun), shop().Find("402"));

    // Moves health away from the armour's 1000 so the write can be seen: selecting the item
    // already worn must apply its stats again.
    PlayerData::SetPlayerHealth(250.0f);
    shop().SetSelected(ShopItemCategory::Armor, "300");  // the same armour again
    EXPECT_EQ(PlayerData::PlayerHealth(), 1000.0f);

    // 42 stands for a category the shop does not know: selecting in it is not recorded, and asking
    // for its selection falls back to entry "0".
    const auto outside = static_cast<ShopItemCategory>(42);
    shop().SetSelected(outside, "103");
    EXPECT_FALSE(shop().IsSelected(outside, "103"));
    EXPECT_EQ(shop().GetSelectedItem(outside), shop().Find("0"));
}

TEST_F(ShopManagerTest, PaymentAtAndJustBelowTheCost) {
    StartScene();
    int wanted = 0;
    engine::Delegate<> count(this, [&] { ++wanted; });
    Managers::ShopManager::StorePacksWanted += count;

    // Coins: "103" is a coin entry, revealed by the carousel before it can be bought.
    auto* coinEntry = shop().Find("103");
    ASSERT_EQ(coinEntry->item->itemType, Datas::Type::gameItem);
    PlayerData::SetCoin(coinEntry->cost);
    EXPECT_FALSE(shop().CanCoverCost("103")) << "not revealed yet";
    coinEntry->item->consumable = true;
    // One coin short: the purchase is refused and the balance stays as it was.
    PlayerData::SetCoin(coinEntry->cost - 1);
    EXPECT_FALSE(shop().CanCoverCost("103"));
    EXPECT_FALSE(shop().BuyItem("103").first);
    EXPECT_EQ(PlayerData::Coin(), coinEntry->cost - 1);
    // The exact price is enough and leaves 0 coins.
    PlayerData::SetCoin(coinEntry->cost);
    EXPECT_TRUE(shop().CanCoverCost("103"));
    auto [bought, entry] = shop().BuyItem("103");
    EXPECT_TRUE(bought);
    EXPECT_EQ(entry, coinEntry);
    EXPECT_EQ(PlayerData::Coin(), 0);
    EXPECT_TRUE(shop().IsUnlocked("103"));

    // Diamonds: revealed or not, one short opens the store packs and changes nothing.
    auto* diamondEntry = shop().Find("104");
    ASSERT_EQ(diamondEntry->item->itemType, Datas::Type::diamondItem);
    // The entry's consumable mark is not set here, unlike the coin entry's. The 5000 coins show
    // that coins never stand in for missing diamonds.
    PlayerData::SetDiamond(diamondEntry->cost - 1);
    PlayerData::SetCoin(5000);
    EXPECT_FALSE(shop().CanCoverCost("104"));
    EXPECT_FALSE(shop().BuyItem("104").first);
    // The total since the start of the test: the refused coin purchase, the CanCoverCost query and
    // the refused diamond purchase together make one request.
    EXPECT_EQ(wanted, 1);
    EXPECT_EQ(PlayerData::Diamond(), diamondEntry->cost - 1);
    EXPECT_EQ(PlayerData::Coin(), 5000);
    PlayerData::SetDiamond(diamondEntry->cost);
    EXPECT_TRUE(shop().CanCoverCost("104"));
    EXPECT_TRUE(shop().BuyItem("104").first);
    EXPECT_EQ(PlayerData::Diamond(), 0);
    EXPECT_EQ(PlayerData::Coin(), 5000);

    // Real money is never covered in the shop; unknown ids fail.
    EXPECT_FALSE(shop().CanCoverCost("105"));
    EXPECT_FALSE(shop().CanCoverCost("999"));
    EXPECT_FALSE(shop().BuyItem("999").first);
    // The event is static and outlives the test, while the delegate writes to the local counter,
    // so it has to be taken off.
    Managers::ShopManager::StorePacksWanted -= count;
}

TEST_F(ShopManagerTest, PacksUnlockTheirContentsOnlyForWeaponAndArmourPacks) {
    StartScene();
    const std::string before = PlayerData::Inventory();
    auto [found, currency] = shop().BuyBundleItem("diamonds_550");
    // True says that the pack exists, not that something was granted: the inventory text below is
    // unchanged.
    EXPECT_TRUE(found);
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(PlayerData::Inventory(), before);

    auto [groupFound, group] = shop().BuyBundleItem("pack_nightfall");
    ASSERT_TRUE(groupFound);
    EXPECT_TRUE(shop().IsUnlocked("105"));
    EXPECT_TRUE(shop().IsUnlocked("303"));
    // The pack's own id is recorded as owned beside its contents.
    EXPECT_TRUE(shop().IsUnlocked("pack_nightfall"));
    EXPECT_TRUE(shop().Find("105")->item->consumable);
    EXPECT_FALSE(shop().BuyBundleItem("pack_missing").first);

    std::vector<float> costs;
    for (const auto* p : shop().BundleSearch()) costs.push_back(p->cost);
    EXPECT_TRUE(std::is_sorted(costs.begin(), costs.end()));
    // An empty list also counts as sorted, so the size is checked too.
    EXPECT_EQ(costs.size(), 5u);
}

TEST_F(ShopManagerTest, SearchOrdersByRevealLevelKeepingListOrderAmongEquals) {
    StartScene();
    // Three entries at reveal levels 5, 0, 5 in list order.
    auto& s = shop();
    // The 0 sits between the two 5s: levels 5, 0, 5 must come out as "0", "103", "402", with the
    // equal pair in its old order.
    s.weaponItemList = {s.Find("103"), s.Find("0"), s.Find("402")};
    s.armorItemList.clear();
    s.Find("103")->showLevelId = 5;
    s.Find("0")->showLevelId = 0;
    s.Find("402")->showLevelId = 5;
    auto found = s.Search();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], s.Find("0"));
    EXPECT_EQ(found[1], s.Find("103"));
    EXPECT_EQ(found[2], s.Find("402"));
    auto snipers = s.Search([](const Models::ShopItemModel& e) { return e.category == ShopItemCategory::SniperGun; });
    ASSERT_EQ(snipers.size(), 1u);
}

TEST_F(ShopManagerTest, ShippedCatalogueHoldsEveryBaseItemAndArmourIsListedAfterWeapons) {
    StartScene();
    for (const char* id : {"0", "100", "200", "300", "400", "500", "600"}) EXPECT_NE(shop().Find(id), nullptr) << id;
    auto all = shop().Search();
    EXPECT_EQ(all.size(), shop().weaponItemList.size() + shop().armorItemList.size());
    EXPECT_EQ(shop().armorItemList.size(), 5u);
    for (auto* e : shop().weaponItemList) EXPECT_FALSE(e->item->consumable) << "revealed marks start cleared";
}

TEST_F(ShopManagerTest, AMissingDefaultStopsTheSetUpBeforeTheGrant) {
    StartScene();
    // StartScene has already granted the defaults. Without this wipe and the inventory reload,
    // "300" would still be owned at the end.
    engine::PlayerPrefs::DeleteAll();
    inventory().Initialize();
    shop().defaultSniperWeaponId = "199";
    // Must exist before Initialize runs, or the error would go unrecorded.
    engine::log::Capture capture;
    shop().Initialize();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Shop Manager] Default item is invalid! Initialization failed..."));
    // Only the sniper default is broken, yet the valid armour is withheld too: the defaults are
    // checked before the first grant.
    EXPECT_EQ(inventory().GetQuantity("300"), 0);
}

}  // namespace
}  // namespace hftest
