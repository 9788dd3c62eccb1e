/*
 * Maps item ids to kinds and kinds to their fallback ids. Both directions read one table, kRanges,
 * so a range or fallback is changed in a single place. CategoryOf relies on Number to reject
 * malformed text before the ranges are compared.
 */
#include "core/data/ItemIds.h"

#include <array>

namespace Datas {

namespace {

using Enumerations::ShopItemCategory;

struct IdRange {
    // Both bounds are inclusive, and the ranges must not overlap because the first match wins.
    int first;
    int last;
    ShopItemCategory category;
    std::string_view fallback;
};

// Armour stops at 379: the ids above it were never given to a kind.
constexpr std::array<IdRange, 7> kRanges{{
    {0, 99, ShopItemCategory::AssaultGun, "0"},
    {100, 199, ShopItemCategory::SniperGun, "100"},
    {200, 299, ShopItemCategory::GrenadeGun, "200"},
    {300, 379, ShopItemCategory::Armor, "300"},
    {400, 499, ShopItemCategory::MachineGun, "400"},
    {500, 599, ShopItemCategory::CockpitRocketGun, "500"},
    {600, 699, ShopItemCategory::CockpitMachineGun, "600"},
}};

// Longer texts cannot be an id of the numbering and could overflow an int.
constexpr std::size_t kMaxDigits = 9;

}  // namespace

std::optional<int> ItemIds::Number(std::string_view id) {
    // Refusing leading zeros gives a number one spelling: "0" passes, "00" and "05" do not.
    if (id.empty() || id.size() > kMaxDigits || (id.size() > 1 && id.front() == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : id) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // For "105" the value goes 1, 10, 105.
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<ShopItemCategory> ItemIds::CategoryOf(std::string_view id) {
    const std::optional<int> number = Number(id);
    if (!number) {
        return std::nullopt;
    }
    for (const IdRange& range : kRanges) {
        if (*number >= range.first && *number <= range.last) {
            return range.category;
        }
    }
    // "380" parses but lies between 379 and 400, so it ends here.
    return std::nullopt;
}

std::string_view ItemIds::Fallback(ShopItemCategory category) {
    for (const IdRange& range : kRanges) {
        if (range.category == category) {
            return range.fallback;
        }
    }
    return {};
}

std::string_view ItemIds::Fallback(Enumerations::ItemType type) {
    // Both enumerations share their values.
    return Fallback(static_cast<ShopItemCategory>(type));
}

}  // namespace Datas
