#pragma once
// Every persistent player value: currencies, the level index, the selected equipment and the
// stats copied from it, clip sizes, mission counters and targets, league XP, daily-reward dates,
// settings, and ad and purchase flags.
//
// Each property is one entry of the player-preferences store (engine::PlayerPrefs). There is no
// cache and no batching: a getter reads the store every time, a setter writes it at once, and
// making the values durable is the store's own business (it commits every set). A key that was
// never written reads as its default.
//
// House form of a property: a pair of static functions, `T Name()` to read and `SetName(T)` to
// write, named after the property (not the key; the key texts live in PlayerData.cpp and are
// listed beside each property here). Example: `PlayerData::SetCoin(PlayerData::Coin() + 250)`.
//
// Stored encodings (the store holds only int, float and string entries):
// - int and float properties store the value unchanged;
// - bool properties store 1 for true and 0 for false, and read true only when the stored int is
//   exactly 1 (a stored 2 reads false);
// - SoundEnabled and MusicEnabled are stored inverted (1 = muted) and read "on" only when the
//   stored int is exactly 0;
// - dates are the decimal text of the 64-bit binary form of a local date and time
//   (engine::DateTime::ToBinary). The getters return nothing when no date was recorded (empty
//   text) and also, with a warning naming the key, when the stored text is no such number.
//
// Main thread only, like every game class.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace Datas {

class PlayerData {
public:
    PlayerData() = delete;

    // Raised by SetCoin, SetDiamond and SetMoneyBoxDiamond with (stored value, new value) before
    // the new value is written, so a listener that reads the property still sees the old one.
    // Raised for every write, also when the value does not change.
    static inline engine::Event<int, int> CoinChanged;
    static inline engine::Event<int, int> DiamondChanged;
    static inline engine::Event<int, int> MoneyBoxChanged;

    // Currencies.
    static int Coin();  // "Coin", 1000
    static void SetCoin(int value);
    static int Diamond();  // "Diamond", 0
    static void SetDiamond(int value);
    static int MoneyBoxDiamond();  // "MoneyBoxDiamond", 0: diamonds saved in the piggy bank
    static void SetMoneyBoxDiamond(int value);

    // Level progress and first start.
    static int LastPlayedLevel();  // "LastPlayedLevel", 0: 0-based index of the level played next
    static void SetLastPlayedLevel(int value);
    static int LastUnlockedLevel();  // "LastUnlockedLevel", 0
    static void SetLastUnlockedLevel(int value);
    static float BestDistance();  // "BestDistance", 0
    static void SetBestDistance(float value);
    static bool IsFirstInit();  // "IsFirstInit", true until the game scene has been opened once
    static void SetIsFirstInit(bool value);
    static std::optional<engine::DateTime> FirstInitDate();  // "FirstInitDate"
    static void SetFirstInitDate(const engine::DateTime& value);
    static std::optional<engine::DateTime> NextShowIntersDate();  // "NextShowIntersDate"
    static void SetNextShowIntersDate(const engine::DateTime& value);
    static int OpenGameCount();  // "OpenGameCount", 0
    static void SetOpenGameCount(int value);

    // Selected equipment (item ids); the defaults are the fallback ids of ItemIds.h.
    static std::string SelectedAssaultWeapon();  // "SelectedAssaultWeapon", "0"
    static void SetSelectedAssaultWeapon(std::string_view id);
    static std::string SelectedSniperWeapon();  // "SelectedSniperWeapon", "100"
    static void SetSelectedSniperWeapon(std::string_view id);
    static std::string SelectedGrenadeLauncher();  // "SelectedGrenadeLauncher", "200"
    static void SetSelectedGrenadeLauncher(std::string_view id);
    static std::string SelectedArmor();  // "SelectedArmor", "300"
    static void SetSelectedArmor(std::string_view id);
    static std::string SelectedMachineGunWeapon();  // "SelectedMachineGunWeapon", "400"
    static void SetSelectedMachineGunWeapon(std::string_view id);
    static std::string SelectedCockpitRocketWeapon();  // "SelectedCockpitRocketWeapon", "500"
    static void SetSelectedCockpitRocketWeapon(std::string_view id);
    static std::string SelectedCockpitMachineWeapon();  // "SelectedCockpitMachineWeapon", "600"
    static void SetSelectedCockpitMachineWeapon(std::string_view id);

    // Stats copied from the selected items. GunDamage and GunStability belong to the weapon
    // selected last, of whatever kind.
    static int GunDamage();  // "GunDamage", 70
    static void SetGunDamage(int value);
    static float GunStability();  // "GunStability", 2
    static void SetGunStability(float value);
    static int GunAmmo();  // "GunAmmo", 6
    static void SetGunAmmo(int value);
    static int AssaultAmmo();  // "AssaultAmmo", 6: clip of the selected assault rifle
    static void SetAssaultAmmo(int value);
    static int SniperAmmo();  // "SniperAmmo", 6
    static void SetSniperAmmo(int value);
    static int GrenadeAmmo();  // "GrenadeAmmo", 6
    static void SetGrenadeAmmo(int value);
    static int MachineGunAmmo();  // "MachineGunAmmo", 6
    static void SetMachineGunAmmo(int value);
    static int CockpitRocketAmmo();  // "CockpitRocketAmmo", 6
    static void SetCockpitRocketAmmo(int value);
    static int CockpitMachineAmmo();  // "CockpitMachineAmmo", 6
    static void SetCockpitMachineAmmo(int value);
    static float PlayerHealth();  // "PlayerHealth", 100: helicopter health at level start
    static void SetPlayerHealth(float value);
    static float PlayerTime();  // "PlayerTime", 0: seconds added to every level's time limit
    static void SetPlayerTime(float value);
    static float HelicopterSpeed();  // "HelicopterSpeed", 20
    static void SetHelicopterSpeed(float value);

    // Owned items as JSON; "Inventory", default {"list":[]}.
    static std::string Inventory();
    static void SetInventory(std::string_view json);

    // Mission counters (raised by gameplay per weapon mode). All default 0.
    static int AssaultDeadCount();  // "AssaultDeadCount"
    static void SetAssaultDeadCount(int value);
    static int AssaultHeadShotCount();  // "AssaultHeadShotCount"
    static void SetAssaultHeadShotCount(int value);
    static int AssaultExplosionShotCount();  // "AssaultExplosionShotCount"
    static void SetAssaultExplosionShotCount(int value);
    static int SniperDeadCount();  // "SniperDeadCount"
    static void SetSniperDeadCount(int value);
    static int SniperHeadShotCount();  // "SniperHeadShotCount"
    static void SetSniperHeadShotCount(int value);
    static int SniperExplosionShotCount();  // "SniperExplosionShotCount"
    static void SetSniperExplosionShotCount(int value);
    static int GrenadeDeadCount();  // "GrenadeDeadCount"
    static void SetGrenadeDeadCount(int value);
    static int GrenadeHeadShotCount();  // "GrenadeHeadShotCount"
    static void SetGrenadeHeadShotCount(int value);
    static int GrenadeExplosionShotCount();  // "GrenadeExplosionShotCount"
    static void SetGrenadeExplosionShotCount(int value);
    static int MachineDeadCount();  // "MachineDeadCount"
    static void SetMachineDeadCount(int value);
    static int MachineHeadShotCount();  // "MachineHeadShotCount"
    static void SetMachineHeadShotCount(int value);
    static int MachineExplosionShotCount();  // "MachineExplosionShotCount"
    static void SetMachineExplosionShotCount(int value);

    // Mission targets (note the key texts: not all follow one pattern).
    static int AssaultDeadMax();  // "AssaultDeadMax", 20
    static void SetAssaultDeadMax(int value);
    static int AssaultHeadShotCountMax();  // "AssaultHeadShotCountMax", 10
    static void SetAssaultHeadShotCountMax(int value);
    static int AssaultExplosionShotMax();  // "AssaultExplosionShotMax", 5
    static void SetAssaultExplosionShotMax(int value);
    static int SniperDeadMax();  // "SniperDeadMax", 5
    static void SetSniperDeadMax(int value);
    static int SniperHeadShotCountMax();  // "SniperHeadShotCountMax", 2
    static void SetSniperHeadShotCountMax(int value);
    static int SniperExplosionShotMax();  // "SniperExplosionShotMax", 5
    static void SetSniperExplosionShotMax(int value);
    static int GrenadeDeadMax();  // "GrenadeDeadMax", 10
    static void SetGrenadeDeadMax(int value);
    static int GrenadeHeadShotMax();  // "GrenadeHeadShotMax", 10
    static void SetGrenadeHeadShotMax(int value);
    static int GrenadeExplosionShotMax();  // "GrenadeExplosionShotMax", 7
    static void SetGrenadeExplosionShotMax(int value);

    // League and XP. All default 0.
    static int CurrentXp();  // "CurrentXp": XP inside the current league
    static void SetCurrentXp(int value);
    static int AllTimeXp();  // "AllTimeXp": all XP gained, net of losses; never below 0
    static void SetAllTimeXp(int value);
    static int LeagueData();  // "LeagueData": index of the player's current league
    static void SetLeagueData(int value);
    static int RankRewardData();  // "RankRewardData": diamonds waiting from promotions
    static void SetRankRewardData(int value);
    static int LastLeagueData();  // "LastLeagueData"
    static void SetLastLeagueData(int value);

    // Daily reward.
    static bool IsFirstDay();  // "IsFirstDay", true until the reward calendar has started
    static void SetIsFirstDay(bool value);
    static bool IsTodayRewardTaken();  // "IsTodayRewardTaken", false
    static void SetIsTodayRewardTaken(bool value);
    static std::optional<engine::DateTime> FirstPlayDate();  // "FirstPlayDate"
    static void SetFirstPlayDate(const engine::DateTime& value);
    static std::optional<engine::DateTime> LastPlayDate();  // "LastPlayDate"
    static void SetLastPlayDate(const engine::DateTime& value);

    // Settings.
    static bool VibrationEnabled();  // "VbrtnPreference", true
    static void SetVibrationEnabled(bool value);
    static bool SoundEnabled();  // "MutePreference", inverted, on
    static void SetSoundEnabled(bool value);
    static bool MusicEnabled();  // "MusicMutePreference", inverted, on
    static void SetMusicEnabled(bool value);
    static bool RestoreButton();  // "RestoreButton", false
    static void SetRestoreButton(bool value);

    // Ads, purchases and prompts. All default false.
    static bool NoAdsPurchased();  // "nas"
    static void SetNoAdsPurchased(bool value);
    static bool AnyIAPPurchased();  // "AnyIAPPurchased"
    static void SetAnyIAPPurchased(bool value);
    static bool Istester();  // "Istester"
    static void SetIstester(bool value);
    static bool GDPR();  // "gdpr"
    static void SetGDPR(bool value);
    static bool RatedUs();  // "RatedUs"
    static void SetRatedUs(bool value);
    static bool DidShopOpen();  // "DidShopOpen"
    static void SetDidShopOpen(bool value);
    static bool DidMissionOpen();  // "DidMissionOpen"
    static void SetDidMissionOpen(bool value);

    // Values that nothing in the game reads or writes, kept so the store's key set is whole.
    static int CommonBoxCount();  // "CommonBoxCount", 50
    static void SetCommonBoxCount(int value);
    static int UnCommonBoxCount();  // "UnCommonBoxCount", 1
    static void SetUnCommonBoxCount(int value);
    static int RareBoxCount();  // "RareBoxCount", 50
    static void SetRareBoxCount(int value);
    static int KeyCount();  // "KeyCount", 50
    static void SetKeyCount(int value);
    static bool CaseShow();  // "CaseShow", false
    static void SetCaseShow(bool value);
    static bool KeyShow();  // "KeyShow", false
    static void SetKeyShow(bool value);
    static int GiftBoxValue();  // "GiftBoxValue", 0
    static void SetGiftBoxValue(int value);
    static int ExplosionReward();  // "ExplosionReward", 500
    static void SetExplosionReward(int value);
    static int DeadReward();  // "DeadReward", 500
    static void SetDeadReward(int value);
    static int HeadReward();  // "HeadReward", 1
    static void SetHeadReward(int value);

    // Keys named by the caller; all int, default 0.

    // "MI_" followed by the item id: a per-item value.
    static int GetMarketItem(std::string_view id);
    static void SetMarketItem(std::string_view id, int value);

    // Reward amount of a mission, under one of the nine names of MissionRewardNames()
    // ("SniperHeadReward", ...). Any other name is a programming error: it is logged, reads 0
    // and is not written, since the name is the key itself and could overwrite another value.
    static int GetMissionReward(std::string_view rewardType);
    static void SetMissionReward(std::string_view rewardType, int value);
    static const std::array<std::string_view, 9>& MissionRewardNames();

    // Per-campaign counter of the cross-promotion, keyed by the campaign's name (0 = not used yet).
    // The name comes from outside data: an empty name, or one equal to a key of this class, is
    // refused with a warning (reads 0, not written) so that it cannot overwrite player data.
    static int GetCrossPromoData(std::string_view name);
    static void SetCrossPromoData(std::string_view name, int value);
};

}  // namespace Datas
