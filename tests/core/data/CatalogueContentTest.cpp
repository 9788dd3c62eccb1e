// The authored catalogue under content/records: every record loads, and the content keeps the
// rules the game relies on (id numbering by kind, the base items, the piggy-bank offers, a
// well-formed league ladder).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/data/ArmorItem.h"
#include "core/data/DataTypes.h"
#include "core/data/ItemIds.h"
#include "core/data/LeagueItem.h"
#include "core/data/OfferItem.h"
#include "core/data/WeaponItem.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"

namespace {

using Datas::ItemData;
using Enumerations::ShopItemCategory;

// Loads the authored records folder by folder and checks their fields against the rules the rest
// of the code leans on. LoadEvery turns the files of a folder into typed records and reports the
// ones that fail, and the tests then inspect what it returned. kKinds ties an item folder to the
// category its ids must map to and the display type its records must carry, and both the item test
// and the weapon test walk it. The data types are registered once, before the first load, and each
// test loads the records it needs itself.
struct Kind {
    const char* folder;
    ShopItemCategory category;
    // Not one to one with the category: both cockpit kinds share Cockpit, and armour is shown as
    // Helicopter.
    Datas::dataType display;
};

const Kind kKinds[] = {
    {"Items/Assault", ShopItemCategory::AssaultGun, Datas::dataType::Assault},
    {"Items/Sniper", ShopItemCategory::SniperGun, Datas::dataType::Sniper},
    {"Items/Grenade", ShopItemCategory::GrenadeGun, Datas::dataType::Grenade},
    {"Items/MachineGun", ShopItemCategory::MachineGun, Datas::dataType::Machine},
    {"Items/Armor", ShopItemCategory::Armor, Datas::dataType::Helicopter},
    {"Items/CockpitRocket", ShopItemCategory::CockpitRocketGun, Datas::dataType::Cockpit},
    {"Items/CockpitMachine", ShopItemCategory::CockpitMachineGun, Datas::dataType::Cockpit},
};

class CatalogueContent : public ::testing::Test {
protected:
    // gtest calls this once before the first test of the fixture, so the record types are
    // registered before a load asks for them.
    static void SetUpTestSuite() { Datas::RegisterDataTypes(engine::Registry::Instance()); }

    // Loads every record file below FOLDER, failing the test for each one that does not load.
    template <class R>
    static std::vector<const R*> LoadEvery(const char* folder) {
        std::vector<const R*> records;
        for (const std::string& path : engine::Assets::List(folder)) {
            // A fresh capture for each path ties the error count below to that one file.
            engine::log::Capture log;
            const R* record = engine::Assets::Load<R>(path);
            EXPECT_NE(record, nullptr) << path;
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << path;
            // A null record has already failed the test above and is left out, so callers may
            // dereference each element without a check.
            if (record)
                records.push_back(record);
        }
        return records;
    }
};

TEST_F(CatalogueContent, EveryItemLoadsUnderItsKindWithAnIdOfThatKind) {
    // Declared outside the kind loop, so an id repeated in two different folders is caught as
    // well.
    std::set<std::string> ids;
    std::size_t total = 0;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.folder);
        const auto items = LoadEvery<ItemData>(kind.folder);
        EXPECT_FALSE(items.empty());
        bool hasBase = false;
        for (const ItemData* item : items) {
            SCOPED_TRACE(engine::Assets::PathOf(item));
            EXPECT_EQ(Datas::ItemIds::CategoryOf(item->id), kind.category) << "id " << item->id;
            EXPECT_EQ(item->dataType, kind.display);
            // The folder decides the C++ type too: armour must be an ArmorItem, the other six
            // kinds a WeaponItem.
            const bool isArmor = dynamic_cast<const Items::ArmorItem*>(item) != nullptr;
            const bool isWeapon = dynamic_cast<const Items::WeaponItem*>(item) != nullptr;
            EXPECT_EQ(isArmor, kind.category == ShopItemCategory::Armor);
            EXPECT_EQ(isWeapon, kind.category != ShopItemCategory::Armor);
            EXPECT_TRUE(ids.insert(item->id).second) << "duplicate id " << item->id;
            EXPECT_FALSE(item->itemName.empty() || item->texture.empty() || item->thumbnail.empty());
            // The comparison works in both directions: an adItem needs a rewardValue above 0, and
            // an item of another type must not have one.
            EXPECT_EQ(item->rewardValue > 0, item->itemType == Datas::Type::adItem)
                << "only video-unlocked items count videos";
            hasBase = hasBase || item->id == Datas::ItemIds::Fallback(kind.category);
        }
        EXPECT_TRUE(hasBase) << "the base item of the kind";
        total += items.size();
    }
    // A file directly under Items or in an eighth folder makes the list longer than the sum. So
    // does a file that failed to load, because total counts loaded records only.
    EXPECT_EQ(engine::Assets::List("Items").size(), total) << "no item outside the kind folders";
}

TEST_F(CatalogueContent, WeaponStatsFitTheirScreensAndGrowWithTheId) {
    for (const Kind& kind : kKinds) {
        if (kind.category == ShopItemCategory::Armor)
            continue;
        SCOPED_TRACE(kind.folder);
        auto weapons = LoadEvery<Items::WeaponItem>(kind.folder);
        // The damage check compares neighbours, so the order must be numeric: as text, "10" would
        // come before "9". Number must yield a value for each id here, because its result is
        // dereferenced.
        std::sort(weapons.begin(), weapons.end(), [](const auto* a, const auto* b) {
            return *Datas::ItemIds::Number(a->id) < *Datas::ItemIds::Number(b->id);
        });
        // Restarts at 0 for each kind, so damage is compared within one folder only. Equal values
        // pass: 70, 70, 80 is accepted, 70, 60 is not.
        int previousDamage = 0;
        for (const Items::WeaponItem* w : weapons) {
            SCOPED_TRACE(w->id);
            EXPECT_GE(w->gunAmmo, 1);
            EXPECT_LE(w->gunAmmo, 25) << "the showroom's ammunition bar ends at 25";
            EXPECT_GT(w->gunStability, 0.0f);
            EXPECT_GT(w->gunRPM, 0);
            EXPECT_FALSE(w->weaponScope.empty());
            EXPECT_GE(w->gunDamage, previousDamage) << "a later id is no weaker";
            previousDamage = w->gunDamage;
            if (kind.category == ShopItemCategory::SniperGun) {
                // An exact match on floats works here because whole numbers of this size have
                // exact float values.
                const std::set<float> zooms{2.0f, 4.0f, 6.0f, 8.0f, 12.0f};
                EXPECT_TRUE(zooms.count(w->zoomValue)) << "zoom " << w->zoomValue;
            }
        }
    }
}

TEST_F(CatalogueContent, ArmoursGiveTimeAndSpeed) {
    for (const Items::ArmorItem* a : LoadEvery<Items::ArmorItem>("Items/Armor")) {
        SCOPED_TRACE(a->id);
        EXPECT_GE(a->helicopterHealth, 0.0f);
        EXPECT_GT(a->heliSpeed, 0.0f);
    }
}

TEST_F(CatalogueContent, OffersCoverEveryPiggyBankTargetAndNameRealProducts) {
    // Holds weapon ids only, so a weapon offer that names an armour id such as "300" fails below.
    std::set<std::string> weaponIds;
    for (const ItemData* item : engine::Assets::LoadAll<ItemData>("Items")) {
        if (dynamic_cast<const Items::WeaponItem*>(item))
            weaponIds.insert(item->id);
    }
    const auto offers = LoadEvery<Items::OfferItem>("Offers");
    std::map<std::string, const Items::OfferItem*> byProduct;
    for (const Items::OfferItem* o : offers) {
        SCOPED_TRACE(engine::Assets::PathOf(o));
        EXPECT_FALSE(o->discountOfferID.empty());
        EXPECT_TRUE(byProduct.emplace(o->discountOfferID, o).second) << "duplicate " << o->discountOfferID;
        EXPECT_FALSE(o->itemName.empty() || o->thumbnail.empty() || o->iapPurchaseMoney.empty());
        if (o->isWeapon) {
            EXPECT_TRUE(weaponIds.count(o->id)) << "a weapon offer names a catalogue weapon, not " << o->id;
        }
        // The adOffer type is tied to one fixed product id and grants no diamonds; offers of other
        // types must grant some.
        if (o->offerType == Items::OfferType::adOffer) {
            EXPECT_EQ(o->discountOfferID, "removeads_offer");
            EXPECT_EQ(o->amount, 0);
        } else {
            EXPECT_GT(o->amount, 0) << "every sold offer grants diamonds";
        }
    }
    // Six products are required: 500_money_box, 1000_money_box and so on up to 3000_money_box.
    for (int target = 500; target <= 3000; target += 500) {
        const std::string product = std::to_string(target) + "_money_box";
        SCOPED_TRACE(product);
        // Must stop the test when the product is missing: operator[] below would insert a null
        // pointer, which would then be dereferenced.
        ASSERT_TRUE(byProduct.count(product));
        EXPECT_EQ(byProduct[product]->offerType, Items::OfferType::moneyBoxOffer);
    }
}

TEST_F(CatalogueContent, LeaguesFormOneLadderWithRisingThresholds) {
    auto leagues = LoadEvery<Items::LeagueItem>("Leagues");
    ASSERT_GE(leagues.size(), 2u);
    // Sorting first lets the loop compare each order with its index. A duplicate shows up as a
    // mismatch: orders 0, 1, 1 leave index 2 holding order 1.
    std::sort(leagues.begin(), leagues.end(),
              [](const auto* a, const auto* b) { return a->leagueOrder < b->leagueOrder; });
    std::set<std::string> names;
    // Starting at 0 means that even the lowest league needs a threshold above 0.
    int previousThreshold = 0;
    for (std::size_t i = 0; i < leagues.size(); ++i) {
        const Items::LeagueItem* l = leagues[i];
        SCOPED_TRACE(engine::Assets::PathOf(l));
        EXPECT_EQ(l->leagueOrder, static_cast<int>(i)) << "orders run 0, 1, 2, ... without gaps";
        EXPECT_GT(l->leagueTresholdXp, previousThreshold);
        previousThreshold = l->leagueTresholdXp;
        EXPECT_TRUE(names.insert(l->leagueName).second);
        EXPECT_FALSE(l->leagueImage.empty());
    }
}

}  // namespace
