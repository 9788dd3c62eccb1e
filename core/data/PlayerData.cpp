/*
 * Gives typed access to the player's saved state, as getter and setter pairs that are each bound
 * to one key of engine::PlayerPrefs. Nothing is cached here: a getter reads the store on each call
 * and supplies a default for a missing key, and a setter writes straight to it. File-local helpers
 * turn booleans, mute flags and dates into the ints and strings that the store takes. The three
 * currencies pass through WriteCurrency, which also tells listeners. Market items, mission rewards
 * and campaigns take their key from an argument; a prefix or a name check keeps them apart from
 * the fixed keys.
 */
#include "core/data/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"

namespace Datas {

namespace {

using engine::PlayerPrefs;

// Key texts, one per property.
namespace keys {
// These texts are the saved format. Changing one leaves the player's value under the old text, and
// the property falls back to its default. The constants are used with the keys:: qualifier because
// inside a PlayerData member the plain name means the method.
constexpr std::string_view Coin = "Coin";
constexpr std::string_view Diamond = "Diamond";
constexpr std::string_view MoneyBoxDiamond = "MoneyBoxDiamond";
constexpr std::string_view LastPlayedLevel = "LastPlayedLevel";
constexpr std::string_view LastUnlockedLevel = "LastUnlockedLevel";
constexpr std::string_view BestDistance = "BestDistance";
constexpr std::string_view IsFirstInit = "IsFirstInit";
constexpr std::string_view FirstInitDate = "FirstInitDate";
constexpr std::string_view NextShowIntersDate = "NextShowIntersDate";
constexpr std::string_view OpenGameCount = "OpenGameCount";
constexpr std::string_view SelectedAssaultWeapon = "SelectedAssaultWeapon";
constexpr std::string_view SelectedSniperWeapon = "SelectedSniperWeapon";
constexpr std::string_view SelectedGrenadeLauncher = "SelectedGrenadeLauncher";
constexpr std::string_view SelectedArmor = "SelectedArmor";
constexpr std::string_view SelectedMachineGunWeapon = "SelectedMachineGunWeapon";
constexpr std::string_view SelectedCockpitRocketWeapon = "SelectedCockpitRocketWeapon";
constexpr std::string_view SelectedCockpitMachineWeapon = "SelectedCockpitMachineWeapon";
constexpr std::string_view GunDamage = "GunDamage";
constexpr std::string_view GunStability = "GunStability";
constexpr std::string_view GunAmmo = "GunAmmo";
constexpr std::string_view AssaultAmmo = "AssaultAmmo";
constexpr std::string_view SniperAmmo = "SniperAmmo";
constexpr std::string_view GrenadeAmmo = "GrenadeAmmo";
constexpr std::string_view MachineGunAmmo = "MachineGunAmmo";
constexpr std::string_view CockpitRocketAmmo = "CockpitRocketAmmo";
constexpr std::string_view CockpitMachineAmmo = "CockpitMachineAmmo";
constexpr std::string_view PlayerHealth = "PlayerHealth";
constexpr std::string_view PlayerTime = "PlayerTime";
constexpr std::string_view HelicopterSpeed = "HelicopterSpeed";
constexpr std::string_view Inventory = "Inventory";
constexpr std::string_view AssaultDeadCount = "AssaultDeadCount";
constexpr std::string_view AssaultHeadShotCount = "AssaultHeadShotCount";
constexpr std::string_view AssaultExplosionShotCount = "AssaultExplosionShotCount";
constexpr std::string_view SniperDeadCount = "SniperDeadCount";
constexpr std::string_view SniperHeadShotCount = "SniperHeadShotCount";
constexpr std::string_view SniperExplosionShotCount = "SniperExplosionShotCount";
constexpr std::string_view GrenadeDeadCount = "GrenadeDeadCount";
constexpr std::string_view GrenadeHeadShotCount = "GrenadeHeadShotCount";
constexpr std::string_view GrenadeExplosionShotCount = "GrenadeExplosionShotCount";
constexpr std::string_view MachineDeadCount = "MachineDeadCount";
constexpr std::string_view MachineHeadShotCount = "MachineHeadShotCount";
constexpr std::string_view MachineExplosionShotCount = "MachineExplosionShotCount";
constexpr std::string_view AssaultDeadMax = "AssaultDeadMax";
constexpr std::string_view AssaultHeadShotCountMax = "AssaultHeadShotCountMax";
constexpr std::string_view AssaultExplosionShotMax = "AssaultExplosionShotMax";
constexpr std::string_view SniperDeadMax = "SniperDeadMax";
constexpr std::string_view SniperHeadShotCountMax = "SniperHeadShotCountMax";
constexpr std::string_view SniperExplosionShotMax = "SniperExplosionShotMax";
constexpr std::string_view GrenadeDeadMax = "GrenadeDeadMax";
// The limit names follow no single pattern: this one has no "Count", while the assault and sniper
// head shot limits do. Copy the exact constant instead of deriving it from a neighbour.
constexpr std::string_view GrenadeHeadShotMax = "GrenadeHeadShotMax";
constexpr std::string_view GrenadeExplosionShotMax = "GrenadeExplosionShotMax";
constexpr std::string_view CurrentXp = "CurrentXp";
constexpr std::string_view AllTimeXp = "AllTimeXp";
constexpr std::string_view LeagueData = "LeagueData";
constexpr std::string_view RankRewardData = "RankRewardData";
constexpr std::string_view LastLeagueData = "LastLeagueData";
constexpr std::string_view IsFirstDay = "IsFirstDay";
constexpr std::string_view IsTodayRewardTaken = "IsTodayRewardTaken";
constexpr std::string_view FirstPlayDate = "FirstPlayDate";
constexpr std::string_view LastPlayDate = "LastPlayDate";
// The text differs from the property name, as it does for the sound, music, no-ads and GDPR keys,
// so a search of saved data has to use the text. This key holds 1 for on, unlike the two mute keys
// below.
constexpr std::string_view VibrationEnabled = "VbrtnPreference";
// Holds the opposite of the property: 1 means muted. It must be read and written through the
// inverted helpers only.
constexpr std::string_view SoundEnabled = "MutePreference";
constexpr std::string_view MusicEnabled = "MusicMutePreference";
constexpr std::string_view RestoreButton = "RestoreButton";
constexpr std::string_view NoAdsPurchased = "nas";
constexpr std::string_view AnyIAPPurchased = "AnyIAPPurchased";
constexpr std::string_view Istester = "Istester";
constexpr std::string_view GDPR = "gdpr";
constexpr std::string_view RatedUs = "RatedUs";
constexpr std::string_view DidShopOpen = "DidShopOpen";
constexpr std::string_view DidMissionOpen = "DidMissionOpen";
constexpr std::string_view CommonBoxCount = "CommonBoxCount";
constexpr std::string_view UnCommonBoxCount = "UnCommonBoxCount";
constexpr std::string_view RareBoxCount = "RareBoxCount";
constexpr std::string_view KeyCount = "KeyCount";
constexpr std::string_view CaseShow = "CaseShow";
constexpr std::string_view KeyShow = "KeyShow";
constexpr std::string_view GiftBoxValue = "GiftBoxValue";
constexpr std::string_view ExplosionReward = "ExplosionReward";
constexpr std::string_view DeadReward = "DeadReward";
constexpr std::string_view HeadReward = "HeadReward";
}  // namespace keys

// Lists every constant of the keys namespace so that a campaign name can be checked against them.
// A new key must be added here too and the size raised; otherwise a campaign of that name would
// share its storage. More entries than the size fail to compile, while fewer leave empty views at
// the end.
constexpr std::array<std::string_view, 81> kFixedKeys{{
    keys::Coin,
    keys::Diamond,
    keys::MoneyBoxDiamond,
    keys::LastPlayedLevel,
    keys::LastUnlockedLevel,
    keys::BestDistance,
    keys::IsFirstInit,
    keys::FirstInitDate,
    keys::NextShowIntersDate,
    keys::OpenGameCount,
    keys::SelectedAssaultWeapon,
    keys::SelectedSniperWeapon,
    keys::SelectedGrenadeLauncher,
    keys::SelectedArmor,
    keys::SelectedMachineGunWeapon,
    keys::SelectedCockpitRocketWeapon,
    keys::SelectedCockpitMachineWeapon,
    keys::GunDamage,
    keys::GunStability,
    keys::GunAmmo,
    keys::AssaultAmmo,
    keys::SniperAmmo,
    keys::GrenadeAmmo,
    keys::MachineGunAmmo,
    keys::CockpitRocketAmmo,
    keys::CockpitMachineAmmo,
    keys::PlayerHealth,
    keys::PlayerTime,
    keys::HelicopterSpeed,
    keys::Inventory,
    keys::AssaultDeadCount,
    keys::AssaultHeadShotCount,
    keys::AssaultExplosionShotCount,
    keys::SniperDeadCount,
    keys::SniperHeadShotCount,
    keys::SniperExplosionShotCount,
    keys::GrenadeDeadCount,
    keys::GrenadeHeadShotCount,
    keys::GrenadeExplosionShotCount,
    keys::MachineDeadCount,
    keys::MachineHeadShotCount,
    keys::MachineExplosionShotCount,
    keys::AssaultDeadMax,
    keys::AssaultHeadShotCountMax,
    keys::AssaultExplosionShotMax,
    keys::SniperDeadMax,
    keys::SniperHeadShotCountMax,
    keys::SniperExplosionShotMax,
    keys::GrenadeDeadMax,
    keys::GrenadeHeadShotMax,
    keys::GrenadeExplosionShotMax,
    keys::CurrentXp,
    keys::AllTimeXp,
    keys::LeagueData,
    keys::RankRewardData,
    keys::LastLeagueData,
    keys::IsFirstDay,
    keys::IsTodayRewardTaken,
    keys::FirstPlayDate,
    keys::LastPlayDate,
    keys::VibrationEnabled,
    keys::SoundEnabled,
    keys::MusicEnabled,
    keys::RestoreButton,
    keys::NoAdsPurchased,
    keys::AnyIAPPurchased,
    keys::Istester,
    keys::GDPR,
    keys::RatedUs,
    keys::DidShopOpen,
    keys::DidMissionOpen,
    keys::CommonBoxCount,
    keys::UnCommonBoxCount,
    keys::RareBoxCount,
    keys::KeyCount,
    keys::CaseShow,
    keys::KeyShow,
    keys::GiftBoxValue,
    keys::ExplosionReward,
    keys::DeadReward,
    keys::HeadReward,
}};
// Each name is itself the storage key, so the spelling is part of the saved format. They cover
// three weapon kinds with three feats each; the machine gun has counters but no reward name. They
// differ from the fixed keys DeadReward, HeadReward and ExplosionReward, which are separate
// values.
constexpr std::array<std::string_view, 9> kMissionRewardNames{{
    "AssaultDeadReward",
    "AssaultHeadReward",
    "AssaultExplosionReward",
    "SniperDeadReward",
    "SniperHeadReward",
    "SniperExplosionReward",
    "GrenadeDeadReward",
    "GrenadeHeadReward",
    "GrenadeExplosionReward",
}};

// No fixed key and no mission reward name begins with this prefix, so an item id cannot produce
// one of those keys. Keep it so when adding keys.
constexpr std::string_view kMarketItemPrefix = "MI_";
// A complete JSON object with an empty array, so that a reader of the inventory gets a well-formed
// document before anything has been stored.
constexpr std::string_view kEmptyInventory = R"({"list":[]})";

// The store takes keys and texts as std::string; the key tables here are views.
int ReadInt(std::string_view key, int fallback) { return PlayerPrefs::GetInt(std::string(key), fallback); }
// Hands the value to the store and does not ask it to flush to disk; nothing else in this code
// does either.
void WriteInt(std::string_view key, int value) { PlayerPrefs::SetInt(std::string(key), value); }

// A property must use the same value type in its getter and its setter, since the store has
// separate calls for int, float and string.
float ReadFloat(std::string_view key, float fallback) {
    return PlayerPrefs::GetFloat(std::string(key), fallback);
}
void WriteFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(std::string(key), value); }

// Returns an owned string, so the result stays valid after a later write to the same key.
std::string ReadString(std::string_view key, std::string_view fallback) {
    return PlayerPrefs::GetString(std::string(key), std::string(fallback));
}
// Key and value are copied into strings first, so a view of part of a larger text works and needs
// no terminating zero.
void WriteString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(std::string(key), std::string(value));
}

// Only an exact 1 is true: a stored 2 (or -1) is not a yes.
bool ReadBool(std::string_view key, bool fallback) { return ReadInt(key, fallback ? 1 : 0) == 1; }
// Writes just 1 or 0, the forms that ReadBool tells apart, so a stored flag reads back unchanged.
void WriteBool(std::string_view key, bool value) { WriteInt(key, value ? 1 : 0); }

// The key holds "muted": 0 (the default) is on, and only an exact 0 is on.
bool ReadInvertedBool(std::string_view key) { return ReadInt(key, 0) == 0; }
// Turning the setting off stores 1, which ReadInvertedBool then reports as off.
void WriteInvertedBool(std::string_view key, bool on) { WriteInt(key, on ? 0 : 1); }

// The event goes first, with the value still stored, so a listener reading the property sees
// the old balance; it is raised on every write, changed or not.
void WriteCurrency(std::string_view key, engine::Event<int, int>& changed, int stored, int value) {
    // Setting 1200 over a stored 1000 raises the event with (1000, 1200), so a listener gets the
    // gain as 1200 - 1000 = 200. The new balance has to come from the second argument.
    changed.Invoke(stored, value);
    // This write comes last, so it replaces anything a listener stored under the same key while
    // the event was running.
    WriteInt(key, value);
}

// An empty text is "no date yet". Anything else that is no 64-bit decimal number is damaged
// data: it reads as no date (callers then record a fresh one) and is reported, never thrown.
std::optional<engine::DateTime> ReadDate(std::string_view key) {
    const std::string text = ReadString(key, "");
    if (text.empty()) {
        return std::nullopt;
    }
    // long long has at least 64 bits, so the full range written by WriteDate fits and the cast
    // below loses nothing.
    long long binary = 0;
    if (!engine::text::ParseInt(text, binary)) {
        // The damaged text is left in the store, so the warning comes back on later reads until a
        // new date is written over it.
        engine::log::Warning("[PlayerData]: stored date under \"" + std::string(key) +
                             "\" is not a date (\"" + text + "\"); reading it as none");
        return std::nullopt;
    }
    return engine::DateTime::FromBinary(static_cast<std::int64_t>(binary));
}
// A date is kept as decimal text because its binary form has 64 bits and the store's integer call
// takes an int. ReadDate reverses this.
void WriteDate(std::string_view key, const engine::DateTime& value) {
    WriteString(key, std::to_string(value.ToBinary()));
}

// The comparison is exact, including case: "AssaultDeadReward" matches and "assaultdeadreward"
// does not.
bool IsMissionRewardName(std::string_view name) {
    return std::find(kMissionRewardNames.begin(), kMissionRewardNames.end(), name) !=
           kMissionRewardNames.end();
}

// A campaign name is taken from outside data and used as the key itself; it must not land on a
// key of player data.
bool IsUsableCampaignName(std::string_view name) {
    // An empty name would make an empty key, so it is refused before the tables are searched.
    if (name.empty()) {
        return false;
    }
    // For example, a campaign called "Coin" is refused here; without this test its counter would
    // overwrite the player's coins, and no CoinChanged event would be raised.
    if (std::find(kFixedKeys.begin(), kFixedKeys.end(), name) != kFixedKeys.end()) {
        return false;
    }
    // Covers the two key families that are not in kFixedKeys. "MI_105" is refused because it is
    // the key of market item 105. A further family of run-time keys would need its own test here.
    return !IsMissionRewardName(name) && !name.starts_with(kMarketItemPrefix);
}

// Id "105" becomes the key "MI_105". The id is not checked, so the caller decides what counts as
// an item.
std::string MarketItemKey(std::string_view id) {
    std::string k(kMarketItemPrefix);
    k.append(id);
    return k;
}

}  // namespace

// A new player starts with 1000 coins. The default is only returned, not stored, so the key stays
// missing until the first SetCoin.
int PlayerData::Coin() { return ReadInt(keys::Coin, 1000); }
// Coin() is evaluated before WriteCurrency runs, which gives the event its old balance. The value
// is stored as given, so a caller that spends coins has to check the balance first.
void PlayerData::SetCoin(int value) { WriteCurrency(keys::Coin, CoinChanged, Coin(), value); }

int PlayerData::Diamond() { return ReadInt(keys::Diamond, 0); }
void PlayerData::SetDiamond(int value) { WriteCurrency(keys::Diamond, DiamondChanged, Diamond(), value); }

// Has its own key and its own event; moving diamonds from here to the Diamond balance takes two
// separate writes by the caller.
int PlayerData::MoneyBoxDiamond() { return ReadInt(keys::MoneyBoxDiamond, 0); }
void PlayerData::SetMoneyBoxDiamond(int value) {
    WriteCurrency(keys::MoneyBoxDiamond, MoneyBoxChanged, MoneyBoxDiamond(), value);
}

int PlayerData::LastPlayedLevel() { return ReadInt(keys::LastPlayedLevel, 0); }
void PlayerData::SetLastPlayedLevel(int value) { WriteInt(keys::LastPlayedLevel, value); }

// Independent of LastPlayedLevel: storing one leaves the other alone.
int PlayerData::LastUnlockedLevel() { return ReadInt(keys::LastUnlockedLevel, 0); }
// Stores the value without comparing, so replaying an early level must not pass its number here or
// progress would go back.
void PlayerData::SetLastUnlockedLevel(int value) { WriteInt(keys::LastUnlockedLevel, value); }

float PlayerData::BestDistance() { return ReadFloat(keys::BestDistance, 0.0f); }
// Does not keep the larger value itself; the caller compares with BestDistance() first.
void PlayerData::SetBestDistance(float value) { WriteFloat(keys::BestDistance, value); }

// True until a false has been stored, so start-up code has to call SetIsFirstInit(false) to end
// the first-run state.
bool PlayerData::IsFirstInit() { return ReadBool(keys::IsFirstInit, true); }
void PlayerData::SetIsFirstInit(bool value) { WriteBool(keys::IsFirstInit, value); }

// Holds nothing both before the first write and when the stored text is damaged, so callers must
// test the optional before using it.
std::optional<engine::DateTime> PlayerData::FirstInitDate() { return ReadDate(keys::FirstInitDate); }
void PlayerData::SetFirstInitDate(const engine::DateTime& value) { WriteDate(keys::FirstInitDate, value); }

std::optional<engine::DateTime> PlayerData::NextShowIntersDate() {
    return ReadDate(keys::NextShowIntersDate);
}
void PlayerData::SetNextShowIntersDate(const engine::DateTime& value) {
    WriteDate(keys::NextShowIntersDate, value);
}

int PlayerData::OpenGameCount() { return ReadInt(keys::OpenGameCount, 0); }
// Replaces the total and does not add to it; counting a start means storing OpenGameCount() + 1.
void PlayerData::SetOpenGameCount(int value) { WriteInt(keys::OpenGameCount, value); }

// The default of each selection getter here repeats the fallback id of the same kind in ItemIds
// ("0", "100", "200", "300", "400", "500", "600"). A change to one table has to be made in the
// other.
std::string PlayerData::SelectedAssaultWeapon() { return ReadString(keys::SelectedAssaultWeapon, "0"); }
// The id is not checked against its kind in this or the other selection setters.
// ItemIds::CategoryOf can tell beforehand, for example, that "105" is a sniper rifle and does not
// belong under this key.
void PlayerData::SetSelectedAssaultWeapon(std::string_view id) {
    WriteString(keys::SelectedAssaultWeapon, id);
}

std::string PlayerData::SelectedSniperWeapon() { return ReadString(keys::SelectedSniperWeapon, "100"); }
void PlayerData::SetSelectedSniperWeapon(std::string_view id) { WriteString(keys::SelectedSniperWeapon, id); }

std::string PlayerData::SelectedGrenadeLauncher() { return ReadString(keys::SelectedGrenadeLauncher, "200"); }
void PlayerData::SetSelectedGrenadeLauncher(std::string_view id) {
    WriteString(keys::SelectedGrenadeLauncher, id);
}

// Selecting an armour id changes just this key. PlayerTime and HelicopterSpeed, which carry the
// armour's effect, are separate values that the selecting code must write too.
std::string PlayerData::SelectedArmor() { return ReadString(keys::SelectedArmor, "300"); }
void PlayerData::SetSelectedArmor(std::string_view id) { WriteString(keys::SelectedArmor, id); }

std::string PlayerData::SelectedMachineGunWeapon() {
    return ReadString(keys::SelectedMachineGunWeapon, "400");
}
void PlayerData::SetSelectedMachineGunWeapon(std::string_view id) {
    WriteString(keys::SelectedMachineGunWeapon, id);
}

std::string PlayerData::SelectedCockpitRocketWeapon() {
    return ReadString(keys::SelectedCockpitRocketWeapon, "500");
}
void PlayerData::SetSelectedCockpitRocketWeapon(std::string_view id) {
    WriteString(keys::SelectedCockpitRocketWeapon, id);
}

std::string PlayerData::SelectedCockpitMachineWeapon() {
    return ReadString(keys::SelectedCockpitMachineWeapon, "600");
}
void PlayerData::SetSelectedCockpitMachineWeapon(std::string_view id) {
    WriteString(keys::SelectedCockpitMachineWeapon, id);
}

// 70 applies until a damage value has been stored; the selected weapon's id is not consulted here.
int PlayerData::GunDamage() { return ReadInt(keys::GunDamage, 70); }
void PlayerData::SetGunDamage(int value) { WriteInt(keys::GunDamage, value); }

float PlayerData::GunStability() { return ReadFloat(keys::GunStability, 2.0f); }
void PlayerData::SetGunStability(float value) { WriteFloat(keys::GunStability, value); }

// A separate value from the ammo keys of the six weapon kinds below: writing one does not update
// the others, though all seven start at 6.
int PlayerData::GunAmmo() { return ReadInt(keys::GunAmmo, 6); }
void PlayerData::SetGunAmmo(int value) { WriteInt(keys::GunAmmo, value); }

int PlayerData::AssaultAmmo() { return ReadInt(keys::AssaultAmmo, 6); }
void PlayerData::SetAssaultAmmo(int value) { WriteInt(keys::AssaultAmmo, value); }

int PlayerData::SniperAmmo() { return ReadInt(keys::SniperAmmo, 6); }
void PlayerData::SetSniperAmmo(int value) { WriteInt(keys::SniperAmmo, value); }

int PlayerData::GrenadeAmmo() { return ReadInt(keys::GrenadeAmmo, 6); }
void PlayerData::SetGrenadeAmmo(int value) { WriteInt(keys::GrenadeAmmo, value); }

int PlayerData::MachineGunAmmo() { return ReadInt(keys::MachineGunAmmo, 6); }
void PlayerData::SetMachineGunAmmo(int value) { WriteInt(keys::MachineGunAmmo, value); }

int PlayerData::CockpitRocketAmmo() { return ReadInt(keys::CockpitRocketAmmo, 6); }
void PlayerData::SetCockpitRocketAmmo(int value) { WriteInt(keys::CockpitRocketAmmo, value); }

int PlayerData::CockpitMachineAmmo() { return ReadInt(keys::CockpitMachineAmmo, 6); }
void PlayerData::SetCockpitMachineAmmo(int value) { WriteInt(keys::CockpitMachineAmmo, value); }

// Stored as a float with no limits applied, so neither zero nor 100 acts as a bound here.
float PlayerData::PlayerHealth() { return ReadFloat(keys::PlayerHealth, 100.0f); }
void PlayerData::SetPlayerHealth(float value) { WriteFloat(keys::PlayerHealth, value); }

// Receives ArmorItem::helicopterHealth, which despite its name is extra seconds of level time. The
// default 0 means no extra time.
float PlayerData::PlayerTime() { return ReadFloat(keys::PlayerTime, 0.0f); }
void PlayerData::SetPlayerTime(float value) { WriteFloat(keys::PlayerTime, value); }

// Receives ArmorItem::heliSpeed. The default 20 covers only the time before a speed is stored; a
// record that leaves heliSpeed at its own default of 0 would store 0, and that is what is then
// read.
float PlayerData::HelicopterSpeed() { return ReadFloat(keys::HelicopterSpeed, 20.0f); }
void PlayerData::SetHelicopterSpeed(float value) { WriteFloat(keys::HelicopterSpeed, value); }

std::string PlayerData::Inventory() { return ReadString(keys::Inventory, kEmptyInventory); }
// Replaces the whole document, so the caller passes the complete inventory and not just the item
// that changed. The text is stored without being parsed.
void PlayerData::SetInventory(std::string_view json) { WriteString(keys::Inventory, json); }

// This and the following count properties are plain stored totals. They are neither raised nor
// reset here, and they are not held to the matching Max value, so the code that uses them does
// both steps.
int PlayerData::AssaultDeadCount() { return ReadInt(keys::AssaultDeadCount, 0); }
void PlayerData::SetAssaultDeadCount(int value) { WriteInt(keys::AssaultDeadCount, value); }

int PlayerData::AssaultHeadShotCount() { return ReadInt(keys::AssaultHeadShotCount, 0); }
void PlayerData::SetAssaultHeadShotCount(int value) { WriteInt(keys::AssaultHeadShotCount, value); }

int PlayerData::AssaultExplosionShotCount() { return ReadInt(keys::AssaultExplosionShotCount, 0); }
void PlayerData::SetAssaultExplosionShotCount(int value) { WriteInt(keys::AssaultExplosionShotCount, value); }

int PlayerData::SniperDeadCount() { return ReadInt(keys::SniperDeadCount, 0); }
void PlayerData::SetSniperDeadCount(int value) { WriteInt(keys::SniperDeadCount, value); }

int PlayerData::SniperHeadShotCount() { return ReadInt(keys::SniperHeadShotCount, 0); }
void PlayerData::SetSniperHeadShotCount(int value) { WriteInt(keys::SniperHeadShotCount, value); }

int PlayerData::SniperExplosionShotCount() { return ReadInt(keys::SniperExplosionShotCount, 0); }
void PlayerData::SetSniperExplosionShotCount(int value) { WriteInt(keys::SniperExplosionShotCount, value); }

int PlayerData::GrenadeDeadCount() { return ReadInt(keys::GrenadeDeadCount, 0); }
void PlayerData::SetGrenadeDeadCount(int value) { WriteInt(keys::GrenadeDeadCount, value); }

int PlayerData::GrenadeHeadShotCount() { return ReadInt(keys::GrenadeHeadShotCount, 0); }
void PlayerData::SetGrenadeHeadShotCount(int value) { WriteInt(keys::GrenadeHeadShotCount, value); }

int PlayerData::GrenadeExplosionShotCount() { return ReadInt(keys::GrenadeExplosionShotCount, 0); }
void PlayerData::SetGrenadeExplosionShotCount(int value) { WriteInt(keys::GrenadeExplosionShotCount, value); }

// The machine gun has three counters like the other kinds, but no Max properties and no entry
// among the mission reward names.
int PlayerData::MachineDeadCount() { return ReadInt(keys::MachineDeadCount, 0); }
void PlayerData::SetMachineDeadCount(int value) { WriteInt(keys::MachineDeadCount, value); }

int PlayerData::MachineHeadShotCount() { return ReadInt(keys::MachineHeadShotCount, 0); }
void PlayerData::SetMachineHeadShotCount(int value) { WriteInt(keys::MachineHeadShotCount, value); }

int PlayerData::MachineExplosionShotCount() { return ReadInt(keys::MachineExplosionShotCount, 0); }
void PlayerData::SetMachineExplosionShotCount(int value) { WriteInt(keys::MachineExplosionShotCount, value); }

// The starting limits differ by kind. In the order dead, head shot, explosion they are 20, 10, 5
// for assault, 5, 2, 5 for sniper and 10, 10, 7 for grenade. Being stored values, they can be
// changed during play, and a changed default reaches only players without a stored one.
int PlayerData::AssaultDeadMax() { return ReadInt(keys::AssaultDeadMax, 20); }
void PlayerData::SetAssaultDeadMax(int value) { WriteInt(keys::AssaultDeadMax, value); }

int PlayerData::AssaultHeadShotCountMax() { return ReadInt(keys::AssaultHeadShotCountMax, 10); }
void PlayerData::SetAssaultHeadShotCountMax(int value) { WriteInt(keys::AssaultHeadShotCountMax, value); }

int PlayerData::AssaultExplosionShotMax() { return ReadInt(keys::AssaultExplosionShotMax, 5); }
void PlayerData::SetAssaultExplosionShotMax(int value) { WriteInt(keys::AssaultExplosionShotMax, value); }

int PlayerData::SniperDeadMax() { return ReadInt(keys::SniperDeadMax, 5); }
void PlayerData::SetSniperDeadMax(int value) { WriteInt(keys::SniperDeadMax, value); }

int PlayerData::SniperHeadShotCountMax() { return ReadInt(keys::SniperHeadShotCountMax, 2); }
void PlayerData::SetSniperHeadShotCountMax(int value) { WriteInt(keys::SniperHeadShotCountMax, value); }

int PlayerData::SniperExplosionShotMax() { return ReadInt(keys::SniperExplosionShotMax, 5); }
void PlayerData::SetSniperExplosionShotMax(int value) { WriteInt(keys::SniperExplosionShotMax, value); }

int PlayerData::GrenadeDeadMax() { return ReadInt(keys::GrenadeDeadMax, 10); }
void PlayerData::SetGrenadeDeadMax(int value) { WriteInt(keys::GrenadeDeadMax, value); }

int PlayerData::GrenadeHeadShotMax() { return ReadInt(keys::GrenadeHeadShotMax, 10); }
void PlayerData::SetGrenadeHeadShotMax(int value) { WriteInt(keys::GrenadeHeadShotMax, value); }

int PlayerData::GrenadeExplosionShotMax() { return ReadInt(keys::GrenadeExplosionShotMax, 7); }
void PlayerData::SetGrenadeExplosionShotMax(int value) { WriteInt(keys::GrenadeExplosionShotMax, value); }

int PlayerData::CurrentXp() { return ReadInt(keys::CurrentXp, 0); }
// Stores the value as given, with no lower limit, in contrast to SetAllTimeXp. Gaining XP means
// updating both totals separately.
void PlayerData::SetCurrentXp(int value) { WriteInt(keys::CurrentXp, value); }

// The floor at zero is applied on writing: with 30 stored, a loss of 50 calls SetAllTimeXp(-20)
// and leaves 0. This getter returns whatever the store holds.
int PlayerData::AllTimeXp() { return ReadInt(keys::AllTimeXp, 0); }
// The total of all XP ever gained, net of losses, never goes below zero: a defeat before any
// gain leaves 0, not a debt.
void PlayerData::SetAllTimeXp(int value) { WriteInt(keys::AllTimeXp, std::max(value, 0)); }

// An int property, not the record class Datas::LeagueData; inside PlayerData the method name hides
// the class name, so the record would have to be written with its namespace.
int PlayerData::LeagueData() { return ReadInt(keys::LeagueData, 0); }
void PlayerData::SetLeagueData(int value) { WriteInt(keys::LeagueData, value); }

int PlayerData::RankRewardData() { return ReadInt(keys::RankRewardData, 0); }
void PlayerData::SetRankRewardData(int value) { WriteInt(keys::RankRewardData, value); }

// Kept apart from LeagueData: setting that one does not move its old value here, so a caller that
// needs the previous value stores it first.
int PlayerData::LastLeagueData() { return ReadInt(keys::LastLeagueData, 0); }
void PlayerData::SetLastLeagueData(int value) { WriteInt(keys::LastLeagueData, value); }

// Starts out true and stays so until false is stored; the dates below do not change it.
bool PlayerData::IsFirstDay() { return ReadBool(keys::IsFirstDay, true); }
void PlayerData::SetIsFirstDay(bool value) { WriteBool(keys::IsFirstDay, value); }

// Does not expire by itself. Code that detects a new day has to store false, or a reward once
// taken stays taken.
bool PlayerData::IsTodayRewardTaken() { return ReadBool(keys::IsTodayRewardTaken, false); }
void PlayerData::SetIsTodayRewardTaken(bool value) { WriteBool(keys::IsTodayRewardTaken, value); }

std::optional<engine::DateTime> PlayerData::FirstPlayDate() { return ReadDate(keys::FirstPlayDate); }
void PlayerData::SetFirstPlayDate(const engine::DateTime& value) { WriteDate(keys::FirstPlayDate, value); }

// Nothing is returned until a date has been stored, so a first session must be handled before
// comparing days.
std::optional<engine::DateTime> PlayerData::LastPlayDate() { return ReadDate(keys::LastPlayDate); }
void PlayerData::SetLastPlayDate(const engine::DateTime& value) { WriteDate(keys::LastPlayDate, value); }

bool PlayerData::VibrationEnabled() { return ReadBool(keys::VibrationEnabled, true); }
void PlayerData::SetVibrationEnabled(bool value) { WriteBool(keys::VibrationEnabled, value); }

// A missing key reads as 0, not muted, so sound starts on. SetSoundEnabled(false) stores 1 under
// "MutePreference".
bool PlayerData::SoundEnabled() { return ReadInvertedBool(keys::SoundEnabled); }
void PlayerData::SetSoundEnabled(bool value) { WriteInvertedBool(keys::SoundEnabled, value); }

// Muted independently of the sound setting, under its own key.
bool PlayerData::MusicEnabled() { return ReadInvertedBool(keys::MusicEnabled); }
void PlayerData::SetMusicEnabled(bool value) { WriteInvertedBool(keys::MusicEnabled, value); }

bool PlayerData::RestoreButton() { return ReadBool(keys::RestoreButton, false); }
void PlayerData::SetRestoreButton(bool value) { WriteBool(keys::RestoreButton, value); }

// Saved under the short text "nas", which must stay as it is or players who bought the product
// would read as false.
bool PlayerData::NoAdsPurchased() { return ReadBool(keys::NoAdsPurchased, false); }
void PlayerData::SetNoAdsPurchased(bool value) { WriteBool(keys::NoAdsPurchased, value); }

// A separate flag: storing a no-ads purchase does not set it, so the purchase code has to write
// both.
bool PlayerData::AnyIAPPurchased() { return ReadBool(keys::AnyIAPPurchased, false); }
void PlayerData::SetAnyIAPPurchased(bool value) { WriteBool(keys::AnyIAPPurchased, value); }

bool PlayerData::Istester() { return ReadBool(keys::Istester, false); }
void PlayerData::SetIstester(bool value) { WriteBool(keys::Istester, value); }

// False stands both for no answer yet and for a stored false, so this value alone cannot show
// whether the player was asked.
bool PlayerData::GDPR() { return ReadBool(keys::GDPR, false); }
void PlayerData::SetGDPR(bool value) { WriteBool(keys::GDPR, value); }

bool PlayerData::RatedUs() { return ReadBool(keys::RatedUs, false); }
void PlayerData::SetRatedUs(bool value) { WriteBool(keys::RatedUs, value); }

bool PlayerData::DidShopOpen() { return ReadBool(keys::DidShopOpen, false); }
void PlayerData::SetDidShopOpen(bool value) { WriteBool(keys::DidShopOpen, value); }

bool PlayerData::DidMissionOpen() { return ReadBool(keys::DidMissionOpen, false); }
void PlayerData::SetDidMissionOpen(bool value) { WriteBool(keys::DidMissionOpen, value); }

// A new player starts with 50 common boxes, 1 uncommon box, 50 rare boxes and 50 keys. These are
// balances, not limits, and opening a box means writing the box count and the key count
// separately.
int PlayerData::CommonBoxCount() { return ReadInt(keys::CommonBoxCount, 50); }
void PlayerData::SetCommonBoxCount(int value) { WriteInt(keys::CommonBoxCount, value); }

int PlayerData::UnCommonBoxCount() { return ReadInt(keys::UnCommonBoxCount, 1); }
void PlayerData::SetUnCommonBoxCount(int value) { WriteInt(keys::UnCommonBoxCount, value); }

int PlayerData::RareBoxCount() { return ReadInt(keys::RareBoxCount, 50); }
void PlayerData::SetRareBoxCount(int value) { WriteInt(keys::RareBoxCount, value); }

int PlayerData::KeyCount() { return ReadInt(keys::KeyCount, 50); }
void PlayerData::SetKeyCount(int value) { WriteInt(keys::KeyCount, value); }

bool PlayerData::CaseShow() { return ReadBool(keys::CaseShow, false); }
void PlayerData::SetCaseShow(bool value) { WriteBool(keys::CaseShow, value); }

bool PlayerData::KeyShow() { return ReadBool(keys::KeyShow, false); }
void PlayerData::SetKeyShow(bool value) { WriteBool(keys::KeyShow, value); }

int PlayerData::GiftBoxValue() { return ReadInt(keys::GiftBoxValue, 0); }
void PlayerData::SetGiftBoxValue(int value) { WriteInt(keys::GiftBoxValue, value); }

// The three general rewards start at 500, 500 and 1, while the named mission rewards read by
// GetMissionReward start at 0.
int PlayerData::ExplosionReward() { return ReadInt(keys::ExplosionReward, 500); }
void PlayerData::SetExplosionReward(int value) { WriteInt(keys::ExplosionReward, value); }

int PlayerData::DeadReward() { return ReadInt(keys::DeadReward, 500); }
void PlayerData::SetDeadReward(int value) { WriteInt(keys::DeadReward, value); }

int PlayerData::HeadReward() { return ReadInt(keys::HeadReward, 1); }
void PlayerData::SetHeadReward(int value) { WriteInt(keys::HeadReward, value); }
// The temporary key lives until the end of the full expression, so the view that ReadInt receives
// stays valid while it is copied. An item that was never stored reads as 0.
int PlayerData::GetMarketItem(std::string_view id) { return ReadInt(MarketItemKey(id), 0); }
// Replaces the value; adding to an item means reading it with GetMarketItem first.
void PlayerData::SetMarketItem(std::string_view id, int value) { WriteInt(MarketItemKey(id), value); }

int PlayerData::GetMissionReward(std::string_view rewardType) {
    // Without this check a misspelt name would quietly read as 0, the same as a reward that has
    // not been set. The log entry is what tells the two apart.
    if (!IsMissionRewardName(rewardType)) {
        engine::log::Error("[PlayerData]: unknown mission reward \"" + std::string(rewardType) + "\"");
        return 0;
    }
    // The name serves as the key without a prefix, which is acceptable because it has just been
    // matched against a fixed list.
    return ReadInt(rewardType, 0);
}

void PlayerData::SetMissionReward(std::string_view rewardType, int value) {
    // The test comes before the write, so a wrong name cannot create a stray key or overwrite
    // another property.
    if (!IsMissionRewardName(rewardType)) {
        engine::log::Error("[PlayerData]: unknown mission reward \"" + std::string(rewardType) +
                           "\"; not stored");
        return;
    }
    WriteInt(rewardType, value);
}

// The reference is to a constant with static storage, so it stays valid for the whole run. Looping
// over it reaches exactly the names that the two methods above accept.
const std::array<std::string_view, 9>& PlayerData::MissionRewardNames() { return kMissionRewardNames; }

// Reads a campaign's number under the campaign's own name. A result of 0 can mean never stored,
// stored as 0 or a refused name; only the refused name leaves a warning.
int PlayerData::GetCrossPromoData(std::string_view name) {
    if (!IsUsableCampaignName(name)) {
        engine::log::Warning("[PlayerData]: campaign name \"" + std::string(name) +
                             "\" cannot be a key; reading 0");
        return 0;
    }
    return ReadInt(name, 0);
}

void PlayerData::SetCrossPromoData(std::string_view name, int value) {
    // Uses the same test as the getter, so a name that is refused here also reads as 0 there and
    // the two stay consistent.
    if (!IsUsableCampaignName(name)) {
        engine::log::Warning("[PlayerData]: campaign name \"" + std::string(name) +
                             "\" cannot be a key; not stored");
        return;
    }
    WriteInt(name, value);
}

}  // namespace Datas
