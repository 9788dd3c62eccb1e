// The item and league record types: creation defaults, their registration (names, fields in
// declared order, enumeration members) and reading them from JSON.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/data/ArmorItem.h"
#include "core/data/DataTypes.h"
#include "core/data/ItemSettings.h"
#include "core/data/LeagueItem.h"
#include "core/data/OfferItem.h"
#include "core/data/WeaponItem.h"
#include "core/data/WeaponType.h"
#include "engine/core/Log.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

namespace {

// Registration runs once, before the first test of the suite, into the one registry that
// Instance() returns. The tests only look types up in it and add none, so they do not depend on
// the order in which they run.
class RecordTypes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Datas::RegisterDataTypes(engine::Registry::Instance()); }

    // Gives the names in the order in which fields() lists them, which is the order the tests
    // compare. A type that is not registered gives an empty list, so a missing registration fails
    // as a mismatch against the expected names and not as a null dereference.
    static std::vector<std::string> FieldNames(const char* type) {
        std::vector<std::string> names;
        const engine::TypeInfo* info = engine::Registry::Instance().Find(type);
        if (info) {
            for (const engine::FieldInfo& f : info->fields())
                names.push_back(f.name);
        }
        return names;
    }
};

TEST_F(RecordTypes, AWeaponCreatedWithoutContentZoomsTwiceAndHasNoOtherValue) {
    const Items::WeaponItem w;
    // The one default here that is not zero, empty or false. A record read from content that
    // leaves the zoom out relies on it.
    EXPECT_FLOAT_EQ(w.zoomValue, 2.0f);
    // These three enumerators all have the value 0 in their enumerations, so giving another member
    // that value would change what an empty record means.
    EXPECT_EQ(w.itemType, Datas::Type::gameItem);
    EXPECT_EQ(w.dataType, Datas::dataType::Helicopter);
    EXPECT_EQ(w.levelVision, Items::Visions::Default);
    EXPECT_TRUE(w.id.empty() && w.itemName.empty() && w.texture.empty() && w.thumbnail.empty() &&
                w.iapPurchaseMoney.empty() && w.weaponScope.empty());
    EXPECT_FALSE(w.consumable);
    EXPECT_EQ(w.rewardValue, 0);
    EXPECT_FLOAT_EQ(w.gunStability, 0.0f);
    EXPECT_EQ(w.gunDamage, 0);
    EXPECT_EQ(w.gunAmmo, 0);
    EXPECT_EQ(w.gunRPM, 0);
}

TEST_F(RecordTypes, RecordsRegisterTheirFieldsInDeclaredOrderAfterTheirBase) {
    // The nine fields of the base record. Every item type below must list them first, so a field
    // added to the base belongs here once and not in each expectation.
    const std::vector<std::string> item{"itemType",    "dataType",         "id",
                                        "itemName",    "texture",          "consumable",
                                        "rewardValue", "iapPurchaseMoney", "thumbnail"};
    // Copies the base list and appends the type's own names, leaving the shared list unchanged for
    // the next call. For Items.ArmorItem the result is the nine base names followed by
    // helicopterHealth and heliSpeed, eleven in all.
    auto with = [&](std::vector<std::string> own) {
        std::vector<std::string> all = item;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    EXPECT_EQ(FieldNames("Datas.ItemData"), item);
    EXPECT_EQ(FieldNames("Items.WeaponItem"), with({"levelVision", "gunStability", "gunDamage", "gunAmmo",
                                                    "gunRPM", "weaponScope", "zoomValue"}));
    EXPECT_EQ(FieldNames("Items.ArmorItem"), with({"helicopterHealth", "heliSpeed"}));
    EXPECT_EQ(FieldNames("Items.OfferItem"),
              with({"offerType", "iconPositionRotation", "isWeapon", "discountOfferID", "amount"}));
    // One list serves both league types because Items.LeagueItem adds no field to its base. The
    // names are compared letter by letter, so the spelling of leagueTresholdXp has to stay the
    // same here and in the registration.
    const std::vector<std::string> league{"leagueOrder", "leagueName", "leagueTresholdXp", "leagueImage"};
    EXPECT_EQ(FieldNames("Datas.LeagueData"), league);
    EXPECT_EQ(FieldNames("Items.LeagueItem"), league);
    // The settings are not an item: the list is compared without the base names, so an item base
    // added to this type would fail here.
    EXPECT_EQ(FieldNames("Items.ItemSettings"),
              (std::vector<std::string>{"defaultAssaultWeaponId", "defaultMachineGunWeaponId",
                                        "defaultSniperWeaponId", "defaultGranedeWeaponId", "defaultArmorId",
                                        "rotationSpeed"}));

    const engine::Registry& registry = engine::Registry::Instance();
    const engine::TypeInfo* weapon = registry.Find<Items::WeaponItem>();
    // The lookup must stop the test when it finds nothing, because the next line dereferences the
    // result.
    ASSERT_NE(weapon, nullptr);
    // The field lists alone do not prove the base relation, since a type could register the same
    // names itself. IsA checks the link to the base type separately.
    EXPECT_TRUE(weapon->IsA(typeid(Datas::ItemData)));
    ASSERT_NE(registry.Find<Items::LeagueItem>(), nullptr);
    EXPECT_TRUE(registry.Find<Items::LeagueItem>()->IsA(typeid(Datas::LeagueData)));
    EXPECT_TRUE(registry.Validate());
}

TEST_F(RecordTypes, EnumerationsRegisterEveryMemberWithItsValue) {
    // Content and saved data name these members by text, so a misspelt or missing member only
    // shows when some file happens to use it. Each list is the whole enumeration, in value order.
    using Members = std::vector<std::pair<std::string, std::int64_t>>;
    struct Case {
        const char* type;
        Members members;
    };
    // The weapon enumerations do not share one numbering, so a value cannot be cast from one to
    // another: CockpitRocket is 5 in Enumerations.ItemType but 4 in Behaviours.WeaponType.
    // Enumerations.ShopItemCategory has the same values as ItemType, yet its last two names
    // differ, so text does not carry over either.
    const Case cases[] = {
        {"Datas.Type", {{"gameItem", 0}, {"purchaseItem", 1}, {"adItem", 2}, {"diamondItem", 3}}},
        {"Datas.dataType",
         {{"Helicopter", 0}, {"Sniper", 1}, {"Grenade", 2}, {"Assault", 3}, {"Machine", 4}, {"Cockpit", 5}}},
        {"Items.Visions",
         {{"Default", 0},
          {"NightDefaultMode", 1},
          {"TrijiconThermal", 2},
          {"VulcanMGNight", 3},
          {"HighLightMode", 4}}},
        {"Items.OfferType", {{"defeatOffer", 0}, {"victoryOffer", 1}, {"adOffer", 2}, {"moneyBoxOffer", 3}}},
        {"Enumerations.ShopItemCategory",
         {{"AssaultGun", 0},
          {"SniperGun", 1},
          {"GrenadeGun", 2},
          {"MachineGun", 3},
          {"Armor", 4},
          {"CockpitRocketGun", 5},
          {"CockpitMachineGun", 6}}},
        {"Enumerations.ItemType",
         {{"AssaultGun", 0},
          {"SniperGun", 1},
          {"GrenadeGun", 2},
          {"MachineGun", 3},
          {"Armor", 4},
          {"CockpitRocket", 5},
          {"CockpitMachine", 6}}},
        {"Behaviours.WeaponType",
         {{"AssaultRifle", 0},
          {"SniperRifle", 1},
          {"GrenadeLauncher", 2},
          {"MachineGun", 3},
          {"CockpitRocket", 4},
          {"CockpitMachine", 5},
          {"Default", 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::TypeInfo* info = engine::Registry::Instance().Find(c.type);
        // A type that is not found ends the whole test, so the cases after it are not checked in
        // that run.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind(), engine::TypeKind::Enum);
        // Compares names, values, order and length together. A member added to an enumeration
        // therefore fails here until it is added to the list above.
        EXPECT_EQ(info->enumMembers(), c.members);
    }
}

TEST_F(RecordTypes, AWeaponReadsFromJsonWithItsBaseFieldsAndKeepsTheZoomWhenAbsent) {
    Items::WeaponItem w;
    std::string error;
    // The text gives one enumeration by name and one by number: itemType is "adItem", while
    // dataType is 1, which must become Sniper. It leaves out zoomValue, so that field has to keep
    // what the constructor gave it.
    ASSERT_TRUE(engine::JsonUtility::FromJson(
        R"({"itemType": "adItem", "dataType": 1, "id": "103", "itemName": "Silent Peak",
            "rewardValue": 3, "levelVision": "TrijiconThermal", "gunStability": 3.4,
            "gunDamage": 160, "gunAmmo": 7, "gunRPM": 50, "weaponScope": "Scopes/Sniper_MilDot"})",
        w, &error))
        << error;
    EXPECT_EQ(w.itemType, Datas::Type::adItem);
    EXPECT_EQ(w.dataType, Datas::dataType::Sniper);
    EXPECT_EQ(w.id, "103");
    EXPECT_EQ(w.rewardValue, 3);
    EXPECT_EQ(w.levelVision, Items::Visions::TrijiconThermal);
    EXPECT_FLOAT_EQ(w.gunStability, 3.4f);
    EXPECT_EQ(w.gunDamage, 160);
    EXPECT_FLOAT_EQ(w.zoomValue, 2.0f);

    // Writes the record out and reads it into a fresh one. The id comes from the base and the
    // other fields from the weapon itself, so both parts have to survive the trip.
    Items::WeaponItem copy;
    ASSERT_TRUE(engine::JsonUtility::FromJson(engine::JsonUtility::ToJson(w), copy, &error)) << error;
    EXPECT_EQ(copy.id, w.id);
    EXPECT_EQ(copy.weaponScope, w.weaponScope);
    EXPECT_EQ(copy.levelVision, w.levelVision);
    EXPECT_FLOAT_EQ(copy.zoomValue, w.zoomValue);
}

TEST_F(RecordTypes, AnUnknownEnumerationMemberIsRefusedNamingTheField) {
    Items::OfferItem offer;
    // Differs from the 80 in the text below, so a read that stored the amount in spite of the bad
    // offerType would show.
    offer.amount = 5;
    std::string error;
    engine::log::Capture log;
    EXPECT_FALSE(
        engine::JsonUtility::FromJson(R"({"offerType": "weeklyOffer", "amount": 80})", offer, &error));
    // Only the field's name is required in the message, so the rest of its wording can change
    // freely.
    EXPECT_NE(error.find("offerType"), std::string::npos) << error;
    EXPECT_EQ(offer.amount, 5) << "a failed read leaves the record as it was";
}

}  // namespace
