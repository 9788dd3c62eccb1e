// Every fixed key of player data: its exact key text, its type, its default, and the stored
// encodings (bools as exactly 1, sound settings inverted, dates as binary-form text).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "FreshPreferences.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"

namespace {

using Datas::PlayerData;
using engine::PlayerPrefs;

// Drives the PlayerData accessors from tables, one for each kind of stored value, whose rows pair
// a key text with the getter and setter that must use it. The tests work through the accessor on
// one side and raw PlayerPrefs on the other, which pins both the key and the stored encoding. The
// fixture gives each test an empty store and a manual clock, so defaults can be read first and
// dates compared tick for tick. A new fixed key needs a row in its table and a higher total in the
// key-set test.
struct IntCase {
    const char* key;
    int fallback;
    int (*get)();
    void (*set)(int);
};
struct FloatCase {
    const char* key;
    // Returned by the getter while the key has no entry; it is not written to the store.
    float fallback;
    float (*get)();
    void (*set)(float);
};
struct StringCase {
    const char* key;
    // Compared by content with the std::string the getter returns, so the exact text matters, down
    // to the spacing of the inventory's JSON.
    const char* fallback;
    std::string (*get)();
    void (*set)(std::string_view);
};
// Serves both the plain and the inverted table. The fallback is what the getter reports, not the
// number in the store: sound is on by default, although a stored 1 would mean muted.
struct BoolCase {
    const char* key;
    bool fallback;
    bool (*get)();
    void (*set)(bool);
};
// Has no fallback column, because a date that was never written reads as an empty optional instead
// of some default date.
struct DateCase {
    const char* key;
    std::optional<engine::DateTime> (*get)();
    void (*set)(const engine::DateTime&);
};

// The fallbacks are part of the contract: on an empty store the player starts with 1000 coins, 6
// rounds for each gun and 50 keys. Changing a default in PlayerData means changing its row here
// too.
const IntCase kIntCases[] = {
    {"Coin", 1000, &PlayerData::Coin, &PlayerData::SetCoin},
    {"Diamond", 0, &PlayerData::Diamond, &PlayerData::SetDiamond},
    {"MoneyBoxDiamond", 0, &PlayerData::MoneyBoxDiamond, &PlayerData::SetMoneyBoxDiamond},
    {"LastPlayedLevel", 0, &PlayerData::LastPlayedLevel, &PlayerData::SetLastPlayedLevel},
    {"LastUnlockedLevel", 0, &PlayerData::LastUnlockedLevel, &PlayerData::SetLastUnlockedLevel},
    {"OpenGameCount", 0, &PlayerData::OpenGameCount, &PlayerData::SetOpenGameCount},
    {"GunDamage", 70, &PlayerData::GunDamage, &PlayerData::SetGunDamage},
    {"GunAmmo", 6, &PlayerData::GunAmmo, &PlayerData::SetGunAmmo},
    {"AssaultAmmo", 6, &PlayerData::AssaultAmmo, &PlayerData::SetAssaultAmmo},
    {"SniperAmmo", 6, &PlayerData::SniperAmmo, &PlayerData::SetSniperAmmo},
    {"GrenadeAmmo", 6, &PlayerData::GrenadeAmmo, &PlayerData::SetGrenadeAmmo},
    {"MachineGunAmmo", 6, &PlayerData::MachineGunAmmo, &PlayerData::SetMachineGunAmmo},
    {"CockpitRocketAmmo", 6, &PlayerData::CockpitRocketAmmo, &PlayerData::SetCockpitRocketAmmo},
    {"CockpitMachineAmmo", 6, &PlayerData::CockpitMachineAmmo, &PlayerData::SetCockpitMachineAmmo},
    {"AssaultDeadCount", 0, &PlayerData::AssaultDeadCount, &PlayerData::SetAssaultDeadCount},
    {"AssaultHeadShotCount", 0, &PlayerData::AssaultHeadShotCount, &PlayerData::SetAssaultHeadShotCount},
    {"AssaultExplosionShotCount", 0, &PlayerData::AssaultExplosionShotCount,
     &PlayerData::SetAssaultExplosionShotCount},
    {"SniperDeadCount", 0, &PlayerData::SniperDeadCount, &PlayerData::SetSniperDeadCount},
    {"SniperHeadShotCount", 0, &PlayerData::SniperHeadShotCount, &PlayerData::SetSniperHeadShotCount},
    {"SniperExplosionShotCount", 0, &PlayerData::SniperExplosionShotCount,
     &PlayerData::SetSniperExplosionShotCount},
    {"GrenadeDeadCount", 0, &PlayerData::GrenadeDeadCount, &PlayerData::SetGrenadeDeadCount},
    {"GrenadeHeadShotCount", 0, &PlayerData::GrenadeHeadShotCount, &PlayerData::SetGrenadeHeadShotCount},
    {"GrenadeExplosionShotCount", 0, &PlayerData::GrenadeExplosionShotCount,
     &PlayerData::SetGrenadeExplosionShotCount},
    {"MachineDeadCount", 0, &PlayerData::MachineDeadCount, &PlayerData::SetMachineDeadCount},
    {"MachineHeadShotCount", 0, &PlayerData::MachineHeadShotCount, &PlayerData::SetMachineHeadShotCount},
    {"MachineExplosionShotCount", 0, &PlayerData::MachineExplosionShotCount,
     &PlayerData::SetMachineExplosionShotCount},
    {"AssaultDeadMax", 20, &PlayerData::AssaultDeadMax, &PlayerData::SetAssaultDeadMax},
    {"AssaultHeadShotCountMax", 10, &PlayerData::AssaultHeadShotCountMax,
     &PlayerData::SetAssaultHeadShotCountMax},
    {"AssaultExplosionShotMax", 5, &PlayerData::AssaultExplosionShotMax,
     &PlayerData::SetAssaultExplosionShotMax},
    {"SniperDeadMax", 5, &PlayerData::SniperDeadMax, &PlayerData::SetSniperDeadMax},
    {"SniperHeadShotCountMax", 2, &PlayerData::SniperHeadShotCountMax,
     &PlayerData::SetSniperHeadShotCountMax},
    {"SniperExplosionShotMax", 5, &PlayerData::SniperExplosionShotMax,
     &PlayerData::SetSniperExplosionShotMax},
    {"GrenadeDeadMax", 10, &PlayerData::GrenadeDeadMax, &PlayerData::SetGrenadeDeadMax},
    {"GrenadeHeadShotMax", 10, &PlayerData::GrenadeHeadShotMax, &PlayerData::SetGrenadeHeadShotMax},
    {"GrenadeExplosionShotMax", 7, &PlayerData::GrenadeExplosionShotMax,
     &PlayerData::SetGrenadeExplosionShotMax},
    {"CurrentXp", 0, &PlayerData::CurrentXp, &PlayerData::SetCurrentXp},
    {"AllTimeXp", 0, &PlayerData::AllTimeXp, &PlayerData::SetAllTimeXp},
    {"LeagueData", 0, &PlayerData::LeagueData, &PlayerData::SetLeagueData},
    {"RankRewardData", 0, &PlayerData::RankRewardData, &PlayerData::SetRankRewardData},
    {"LastLeagueData", 0, &PlayerData::LastLeagueData, &PlayerData::SetLastLeagueData},
    {"CommonBoxCount", 50, &PlayerData::CommonBoxCount, &PlayerData::SetCommonBoxCount},
    {"UnCommonBoxCount", 1, &PlayerData::UnCommonBoxCount, &PlayerData::SetUnCommonBoxCount},
    {"RareBoxCount", 50, &PlayerData::RareBoxCount, &PlayerData::SetRareBoxCount},
    {"KeyCount", 50, &PlayerData::KeyCount, &PlayerData::SetKeyCount},
    {"GiftBoxValue", 0, &PlayerData::GiftBoxValue, &PlayerData::SetGiftBoxValue},
    {"ExplosionReward", 500, &PlayerData::ExplosionReward, &PlayerData::SetExplosionReward},
    {"DeadReward", 500, &PlayerData::DeadReward, &PlayerData::SetDeadReward},
    {"HeadReward", 1, &PlayerData::HeadReward, &PlayerData::SetHeadReward},
};

const FloatCase kFloatCases[] = {
    {"BestDistance", 0.0f, &PlayerData::BestDistance, &PlayerData::SetBestDistance},
    {"GunStability", 2.0f, &PlayerData::GunStability, &PlayerData::SetGunStability},
    {"PlayerHealth", 100.0f, &PlayerData::PlayerHealth, &PlayerData::SetPlayerHealth},
    {"PlayerTime", 0.0f, &PlayerData::PlayerTime, &PlayerData::SetPlayerTime},
    {"HelicopterSpeed", 20.0f, &PlayerData::HelicopterSpeed, &PlayerData::SetHelicopterSpeed},
};

// The selected items default to the base id of their kind, the same texts that ItemIds::Fallback
// gives, so a new player has a selection in each slot. The inventory defaults to a JSON object
// with an empty list, not to an empty text.
const StringCase kStringCases[] = {
    {"SelectedAssaultWeapon", "0", &PlayerData::SelectedAssaultWeapon, &PlayerData::SetSelectedAssaultWeapon},
    {"SelectedSniperWeapon", "100", &PlayerData::SelectedSniperWeapon, &PlayerData::SetSelectedSniperWeapon},
    {"SelectedGrenadeLauncher", "200", &PlayerData::SelectedGrenadeLauncher,
     &PlayerData::SetSelectedGrenadeLauncher},
    {"SelectedArmor", "300", &PlayerData::SelectedArmor, &PlayerData::SetSelectedArmor},
    {"SelectedMachineGunWeapon", "400", &PlayerData::SelectedMachineGunWeapon,
     &PlayerData::SetSelectedMachineGunWeapon},
    {"SelectedCockpitRocketWeapon", "500", &PlayerData::SelectedCockpitRocketWeapon,
     &PlayerData::SetSelectedCockpitRocketWeapon},
    {"SelectedCockpitMachineWeapon", "600", &PlayerData::SelectedCockpitMachineWeapon,
     &PlayerData::SetSelectedCockpitMachineWeapon},
    {"Inventory", R"({"list":[]})", &PlayerData::Inventory, &PlayerData::SetInventory},
};

// The key text is what counts, and it does not always match the accessor: "nas" backs
// NoAdsPurchased and "VbrtnPreference" backs VibrationEnabled. Renaming a key would orphan the
// values already stored under it.
const BoolCase kBoolCases[] = {
    {"IsFirstInit", true, &PlayerData::IsFirstInit, &PlayerData::SetIsFirstInit},
    {"IsFirstDay", true, &PlayerData::IsFirstDay, &PlayerData::SetIsFirstDay},
    {"IsTodayRewardTaken", false, &PlayerData::IsTodayRewardTaken, &PlayerData::SetIsTodayRewardTaken},
    {"VbrtnPreference", true, &PlayerData::VibrationEnabled, &PlayerData::SetVibrationEnabled},
    {"RestoreButton", false, &PlayerData::RestoreButton, &PlayerData::SetRestoreButton},
    {"nas", false, &PlayerData::NoAdsPurchased, &PlayerData::SetNoAdsPurchased},
    {"AnyIAPPurchased", false, &PlayerData::AnyIAPPurchased, &PlayerData::SetAnyIAPPurchased},
    {"Istester", false, &PlayerData::Istester, &PlayerData::SetIstester},
    {"gdpr", false, &PlayerData::GDPR, &PlayerData::SetGDPR},
    {"RatedUs", false, &PlayerData::RatedUs, &PlayerData::SetRatedUs},
    {"DidShopOpen", false, &PlayerData::DidShopOpen, &PlayerData::SetDidShopOpen},
    {"DidMissionOpen", false, &PlayerData::DidMissionOpen, &PlayerData::SetDidMissionOpen},
    {"CaseShow", false, &PlayerData::CaseShow, &PlayerData::SetCaseShow},
    {"KeyShow", false, &PlayerData::KeyShow, &PlayerData::SetKeyShow},
};

// Stored inverted: the key holds "muted".
const BoolCase kInvertedCases[] = {
    {"MutePreference", true, &PlayerData::SoundEnabled, &PlayerData::SetSoundEnabled},
    {"MusicMutePreference", true, &PlayerData::MusicEnabled, &PlayerData::SetMusicEnabled},
};

// Dates have no type of their own in the store: they share the string entries, as a decimal number
// written out as text.
const DateCase kDateCases[] = {
    {"FirstInitDate", &PlayerData::FirstInitDate, &PlayerData::SetFirstInitDate},
    {"NextShowIntersDate", &PlayerData::NextShowIntersDate, &PlayerData::SetNextShowIntersDate},
    {"FirstPlayDate", &PlayerData::FirstPlayDate, &PlayerData::SetFirstPlayDate},
    {"LastPlayDate", &PlayerData::LastPlayDate, &PlayerData::SetLastPlayDate},
};

class PlayerDataKeys : public hftest::FreshPreferences {};

TEST_F(PlayerDataKeys, TheKeyTextsAreDistinct) {
    // Each row below checks one property against its own key; distinct texts then mean that no
    // two properties share an entry of the store.
    std::set<std::string> keys;
    // Counts each row while the set drops repeats, so two rows with the same key leave the set
    // smaller than the count.
    std::size_t rows = 0;
    auto add = [&](const char* key) {
        keys.insert(key);
        ++rows;
    };
    for (const auto& c : kIntCases)
        add(c.key);
    for (const auto& c : kFloatCases)
        add(c.key);
    for (const auto& c : kStringCases)
        add(c.key);
    for (const auto& c : kBoolCases)
        add(c.key);
    for (const auto& c : kInvertedCases)
        add(c.key);
    for (const auto& c : kDateCases)
        add(c.key);
    EXPECT_EQ(keys.size(), rows);
    // 48 ints, 5 floats, 8 strings, 14 bools, 2 inverted settings and 4 dates make 81. Keys built
    // or named at run time, such as MI_105 or the mission rewards, are not counted here.
    EXPECT_EQ(keys.size(), 81u) << "the player-data key set";
}

TEST_F(PlayerDataKeys, IntsReadTheirDefaultAndWriteTheirKey) {
    for (const auto& c : kIntCases) {
        SCOPED_TRACE(c.key);
        // Has to come before the first write, while the key is still missing from the store.
        EXPECT_EQ(c.get(), c.fallback);
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << "reading must not write";
        // The shift makes the written value differ from the default, so a setter that stored
        // nothing would be noticed: Coin goes from 1000 to 1037. No row reaches -1, the mark for a
        // missing entry.
        c.set(c.fallback + 37);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.fallback + 37);
        // Written past PlayerData straight into the store. A value cached by the setter would
        // still read as the old one, and a getter that clamped at 0 would not return -5.
        PlayerPrefs::SetInt(c.key, -5);
        EXPECT_EQ(c.get(), -5) << "the getter reads the store every time";
    }
}

TEST_F(PlayerDataKeys, FloatsReadTheirDefaultAndWriteTheirKey) {
    for (const auto& c : kFloatCases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(c.get(), c.fallback);
        // For HelicopterSpeed this writes 32.5. No sum in the table equals the -1 that stands for
        // a missing entry.
        c.set(c.fallback + 12.5f);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.fallback + 12.5f);
        // Replaces the entry behind the accessor's back, so the getter has to go to the store
        // again to see it.
        PlayerPrefs::SetFloat(c.key, 0.25f);
        EXPECT_FLOAT_EQ(c.get(), 0.25f);
    }
}

TEST_F(PlayerDataKeys, StringsReadTheirDefaultAndWriteTheirKey) {
    for (const auto& c : kStringCases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.fallback);
        // The accessors pass text through as it is: even Inventory takes "105", which is no JSON
        // object. Checking the content is left to the callers.
        c.set("105");
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "?"), "105");
        // A getter that treated empty as missing would return the default here, for example "300"
        // for SelectedArmor.
        PlayerPrefs::SetString(c.key, "");
        EXPECT_EQ(c.get(), "") << "a stored empty text is a value, not a missing key";
    }
}

TEST_F(PlayerDataKeys, BoolsAreTrueOnlyForAStoredOne) {
    for (const auto& c : kBoolCases) {
        SCOPED_TRACE(c.key);
        // IsFirstInit, IsFirstDay and VbrtnPreference start out true; the other rows start false.
        EXPECT_EQ(c.get(), c.fallback);
        c.set(true);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 1);
        c.set(false);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
        // Numbers other than 0 and 1 must read as false, unlike a C++ conversion to bool, which
        // would make all three true. For IsFirstInit this also shows that an odd stored value does
        // not bring back the default of true.
        for (int stored : {2, -1, 100}) {
            PlayerPrefs::SetInt(c.key, stored);
            EXPECT_FALSE(c.get()) << "stored " << stored;
        }
        // Ends on a raw 1, so the false results above cannot come from a getter that is stuck.
        PlayerPrefs::SetInt(c.key, 1);
        EXPECT_TRUE(c.get());
    }
}

TEST_F(PlayerDataKeys, SoundSettingsAreStoredInvertedAndOnOnlyForAStoredZero) {
    for (const auto& c : kInvertedCases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.get()) << "on by default";
        // The setter takes "on" and the key holds "muted", so the value flips on its way in and
        // again on its way out.
        c.set(false);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 1) << "1 means muted";
        c.set(true);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
        // These getters test for 0 where the plain bools test for 1, so a stray 2 or -1 reads as
        // false in both groups. Here that means the sound is off.
        for (int stored : {1, 2, -1}) {
            PlayerPrefs::SetInt(c.key, stored);
            EXPECT_FALSE(c.get()) << "stored " << stored;
        }
        PlayerPrefs::SetInt(c.key, 0);
        EXPECT_TRUE(c.get());
    }
}

TEST_F(PlayerDataKeys, DatesAreAbsentUntilWrittenAndStoredAsBinaryText) {
    // With an offset of two hours, local time and UTC have different ticks, so a mix-up of the two
    // would show in the comparisons below.
    clock().SetLocalOffset(engine::TimeSpan(2, 0, 0));
    // Taken once and used for all rows, so each key must hold the same text.
    const engine::DateTime written = engine::DateTime::Now();
    for (const auto& c : kDateCases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(c.get().has_value());
        c.set(written);
        const std::string text = PlayerPrefs::GetString(c.key, "");
        // The stored form is the signed 64-bit result of ToBinary in decimal, with no separators
        // or date format.
        EXPECT_EQ(text, std::to_string(written.ToBinary()));
        // The top bit is the sign of a signed 64-bit number, so a set bit makes it negative and
        // its text starts with a minus.
        EXPECT_EQ(text.front(), '-') << "a local date has the top bit of its binary form set";
        const auto read = c.get();
        // Stops before the optional is dereferenced below.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Ticks(), written.Ticks());
        // Equal ticks alone would not tell a local date from a UTC one, so the kind is checked
        // separately.
        EXPECT_EQ(read->Kind(), engine::DateTimeKind::Local);
    }
}

TEST_F(PlayerDataKeys, ADateReadsBackAsTheSameInstantUnderAnotherOffset) {
    // Written in one time zone, read after the device moved to another.
    clock().SetLocalOffset(engine::TimeSpan(3, 0, 0));
    // The reference for both checks below. It names the same moment as the Now() that is stored
    // next, because the manual clock stands still between the two calls.
    const engine::DateTime instant = engine::DateTime::UtcNow();
    PlayerData::SetFirstInitDate(engine::DateTime::Now());

    // The stored text stays as it was; only the offset used to turn it back into local time
    // changes.
    clock().SetLocalOffset(engine::TimeSpan(-5, 0, 0));
    const auto read = PlayerData::FirstInitDate();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ToUniversalTime().Ticks(), instant.Ticks());
    // If it is 12:00 UTC, 15:00 is the local time at the write. Read at five hours behind UTC, it
    // comes back as 07:00, and 12:00 minus 07:00 is the five hours expected here. Returning the
    // stored wall time unchanged would give 15:00 and fail.
    EXPECT_EQ(instant.Ticks() - read->Ticks(), engine::TimeSpan(5, 0, 0).Ticks());
}

TEST_F(PlayerDataKeys, ADamagedDateReadsAbsentWithAWarningNamingItsKey) {
    // Each text defeats a different shortcut in parsing. A parser that stops at the first bad
    // character would read "12abc" as 12, "0x1F" needs hexadecimal to be refused, the long row of
    // nines overflows 64 bits, and "-" is a sign without digits.
    for (const char* damaged : {"yesterday", "12abc", "0x1F", "99999999999999999999999", "-"}) {
        SCOPED_TRACE(damaged);
        // Goes through PlayerPrefs, because the setter takes a DateTime and could not write such a
        // text.
        PlayerPrefs::SetString("LastPlayDate", damaged);
        // Created anew for each text, so each one has to raise its own warning.
        engine::log::Capture log;
        EXPECT_FALSE(PlayerData::LastPlayDate().has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LastPlayDate"));
    }
    // An empty text is simply "not recorded yet": no warning.
    PlayerPrefs::SetString("LastPlayDate", "");
    // The captures of the loop have ended, so this one sees only the read below.
    engine::log::Capture log;
    // The caller gets the same empty result as for a damaged text; only the log tells the two
    // apart.
    EXPECT_FALSE(PlayerData::LastPlayDate().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
