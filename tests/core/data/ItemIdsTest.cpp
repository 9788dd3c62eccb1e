// Item-id numbering: which kind an id belongs to, and each kind's fallback id.

#include <gtest/gtest.h>

#include <optional>

#include "core/data/ItemIds.h"

namespace {

using Datas::ItemIds;
using Enumerations::ItemType;
using Enumerations::ShopItemCategory;

// Pins down how ItemIds turns an id text into a shop category and a category back into its base
// id. The first table probes the edges of the number ranges and texts that must not count as ids.
// The second feeds each fallback back into CategoryOf, so the two directions cannot drift apart.
TEST(ItemIds, KindsFollowTheHundreds) {
    struct Case {
        const char* id;
        std::optional<ShopItemCategory> kind;
    };
    // Armour is the short range: it ends at 379, while its neighbours fill their whole hundred.
    // The rejected texts each break a different rule, such as a sign, a leading zero, a space or
    // an exponent, and "99999999999" does not fit a 32-bit int.
    const Case cases[] = {
        {"0", ShopItemCategory::AssaultGun},
        {"99", ShopItemCategory::AssaultGun},
        {"100", ShopItemCategory::SniperGun},
        {"199", ShopItemCategory::SniperGun},
        {"200", ShopItemCategory::GrenadeGun},
        {"300", ShopItemCategory::Armor},
        {"379", ShopItemCategory::Armor},
        {"380", std::nullopt},  // the gap above armour belongs to no kind
        {"399", std::nullopt},
        {"400", ShopItemCategory::MachineGun},
        {"499", ShopItemCategory::MachineGun},
        {"500", ShopItemCategory::CockpitRocketGun},
        {"600", ShopItemCategory::CockpitMachineGun},
        {"699", ShopItemCategory::CockpitMachineGun},
        {"700", std::nullopt},
        // Texts that are no canonical decimal id.
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"007", std::nullopt},
        {" 5", std::nullopt},
        {"1e2", std::nullopt},
        {"removeads", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemIds::CategoryOf(c.id), c.kind) << "id \"" << c.id << "\"";
    }
}

TEST(ItemIds, FallbacksAreTheBaseIdOfEachKind) {
    struct Case {
        ShopItemCategory category;
        // Fallback is overloaded on both enums, so a row carries both names of the kind and must
        // give the same id through either.
        ItemType type;
        const char* id;
    };
    const Case cases[] = {
        {ShopItemCategory::AssaultGun, ItemType::AssaultGun, "0"},
        {ShopItemCategory::SniperGun, ItemType::SniperGun, "100"},
        {ShopItemCategory::GrenadeGun, ItemType::GrenadeGun, "200"},
        {ShopItemCategory::MachineGun, ItemType::MachineGun, "400"},
        {ShopItemCategory::Armor, ItemType::Armor, "300"},
        {ShopItemCategory::CockpitRocketGun, ItemType::CockpitRocket, "500"},
        {ShopItemCategory::CockpitMachineGun, ItemType::CockpitMachine, "600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemIds::Fallback(c.category), c.id);
        EXPECT_EQ(ItemIds::Fallback(c.type), c.id);
        EXPECT_EQ(ItemIds::CategoryOf(c.id), c.category) << "a fallback lies in its own range";
    }
    // A value without a base id gives an empty text, not the id of some other kind.
    EXPECT_EQ(ItemIds::Fallback(static_cast<ShopItemCategory>(7)), "");
    EXPECT_EQ(ItemIds::Fallback(static_cast<ItemType>(-1)), "");
}

}  // namespace
