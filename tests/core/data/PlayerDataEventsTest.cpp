// The currency change events and the keys that callers name at run time.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FreshPreferences.h"
#include "core/data/PlayerData.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace {

using Datas::PlayerData;
using engine::PlayerPrefs;

// Exercises PlayerData on top of the empty in-memory store that FreshPreferences installs for each
// test. The event tests attach listeners to the static currency events, which outlive a single
// test, so each listener is removed by its key before the test ends. The key tests write through
// PlayerData and read the raw PlayerPrefs entry, or the other way round, to show which text serves
// as the key and which names are refused.
struct CurrencyCase {
    const char* name;
    int (*get)();
    void (*set)(int);
    // A reference, because listeners must be added to the very event the setter raises.
    engine::Event<int, int>& changed;
    // What the getter returns on an empty store, and so the old value in the first event.
    int fallback;
};

std::vector<CurrencyCase> CurrencyCases() {
    return {
        {"Coin", &PlayerData::Coin, &PlayerData::SetCoin, PlayerData::CoinChanged, 1000},
        {"Diamond", &PlayerData::Diamond, &PlayerData::SetDiamond, PlayerData::DiamondChanged, 0},
        {"MoneyBoxDiamond", &PlayerData::MoneyBoxDiamond, &PlayerData::SetMoneyBoxDiamond,
         PlayerData::MoneyBoxChanged, 0},
    };
}

class PlayerDataEvents : public hftest::FreshPreferences {};

TEST_F(PlayerDataEvents, ASetterRaisesOldAndNewBeforeItWrites) {
    for (const CurrencyCase& c : CurrencyCases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, int>> calls;
        std::vector<int> seenDuringCall;
        // The address of key identifies the listener, not the function: the delegate passed to
        // Remove below has an empty body and still matches.
        const int key = 0;
        c.changed.Add(engine::Delegate<int, int>(&key, [&](int oldValue, int newValue) {
            calls.emplace_back(oldValue, newValue);
            // Reads the balance from inside the event, which shows whether the write has happened
            // yet.
            seenDuringCall.push_back(c.get());
        }));

        c.set(250);
        c.set(250);  // unchanged: raised all the same
        c.set(-10);

        // The listener refers to the vectors of this pass, so it must be gone before they are
        // destroyed.
        c.changed.Remove(engine::Delegate<int, int>(&key, [](int, int) {}));
        // For Coin the pairs are (1000, 250), (250, 250) and (250, -10), and the reads during the
        // calls give 1000, 250 and 250, the first number of each pair.
        const std::vector<std::pair<int, int>> expected{{c.fallback, 250}, {250, 250}, {250, -10}};
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(seenDuringCall, (std::vector<int>{c.fallback, 250, 250}))
            << "a listener still reads the old value";
        EXPECT_EQ(c.get(), -10);
    }
}

TEST_F(PlayerDataEvents, EachCurrencyRaisesOnlyItsOwnEvent) {
    int coin = 0, diamond = 0, moneyBox = 0;
    const int key = 0;
    PlayerData::CoinChanged.Add(engine::Delegate<int, int>(&key, [&](int, int) { ++coin; }));
    PlayerData::DiamondChanged.Add(engine::Delegate<int, int>(&key, [&](int, int) { ++diamond; }));
    PlayerData::MoneyBoxChanged.Add(engine::Delegate<int, int>(&key, [&](int, int) { ++moneyBox; }));

    PlayerData::SetDiamond(5);
    PlayerData::SetMoneyBoxDiamond(25);
    PlayerData::SetMoneyBoxDiamond(50);

    // One delegate serves all three removals, because the listeners were added with the same key.
    const engine::Delegate<int, int> byKey(&key, [](int, int) {});
    PlayerData::CoinChanged.Remove(byKey);
    PlayerData::DiamondChanged.Remove(byKey);
    PlayerData::MoneyBoxChanged.Remove(byKey);
    EXPECT_EQ(coin, 0);
    EXPECT_EQ(diamond, 1);
    EXPECT_EQ(moneyBox, 2);
}

TEST_F(PlayerDataEvents, AFailingListenerDoesNotStopTheWrite) {
    const int key = 0;
    PlayerData::CoinChanged.Add(
        engine::Delegate<int, int>(&key, [](int, int) { throw std::runtime_error("listener broke"); }));
    // Installed before the setter runs: the listener's exception is expected to end up in the log,
    // not to reach the caller.
    engine::log::Capture log;
    PlayerData::SetCoin(42);
    PlayerData::CoinChanged.Remove(engine::Delegate<int, int>(&key, [](int, int) {}));
    EXPECT_EQ(PlayerData::Coin(), 42);
    EXPECT_TRUE(log.Contains("listener broke"));
}

class PlayerDataRuntimeKeys : public hftest::FreshPreferences {};

TEST_F(PlayerDataRuntimeKeys, MarketItemsLiveUnderMIAndTheItemId) {
    EXPECT_EQ(PlayerData::GetMarketItem("105"), 0);
    PlayerData::SetMarketItem("105", 3);
    // The default of -1 differs from every value used here, so a missing entry cannot pass for a
    // stored one.
    EXPECT_EQ(PlayerPrefs::GetInt("MI_105", -1), 3);
    EXPECT_EQ(PlayerData::GetMarketItem("105"), 3);
    EXPECT_EQ(PlayerData::GetMarketItem("10"), 0) << "ids are whole keys, not prefixes";
}

TEST_F(PlayerDataRuntimeKeys, MissionRewardsLiveUnderTheirOwnNames) {
    const char* names[] = {"AssaultDeadReward", "AssaultHeadReward", "AssaultExplosionReward",
                           "SniperDeadReward",  "SniperHeadReward",  "SniperExplosionReward",
                           "GrenadeDeadReward", "GrenadeHeadReward", "GrenadeExplosionReward"};
    int amount = 100;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Still 0 for the later names too, which shows that the earlier writes went to other keys.
        EXPECT_EQ(PlayerData::GetMissionReward(name), 0);
        PlayerData::SetMissionReward(name, amount);
        EXPECT_EQ(PlayerPrefs::GetInt(name, -1), amount);
        EXPECT_EQ(PlayerData::GetMissionReward(name), amount);
        amount += 50;
    }
    // Ties the list above to PlayerData's own: a reward name added there must be added here as
    // well.
    EXPECT_EQ(PlayerData::MissionRewardNames().size(), std::size(names));
}

TEST_F(PlayerDataRuntimeKeys, AnUnknownMissionRewardNameIsRefused) {
    // The name is the key itself: "Coin" must not reach the coin balance.
    for (const char* name : {"Coin", "MachineDeadReward", "", "sniperheadreward"}) {
        SCOPED_TRACE(name);
        engine::log::Capture log;
        PlayerData::SetMissionReward(name, 7);
        // The read is refused like the write: for "Coin" it gives 0, although the balance is 1000.
        EXPECT_EQ(PlayerData::GetMissionReward(name), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey(name));
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    }
    EXPECT_EQ(PlayerData::Coin(), 1000);
}

TEST_F(PlayerDataRuntimeKeys, CampaignCountersUseTheNameButNeverAKeyOfPlayerData) {
    EXPECT_EQ(PlayerData::GetCrossPromoData("SkyRaiders"), 0);
    PlayerData::SetCrossPromoData("SkyRaiders", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("SkyRaiders", -1), 2);
    EXPECT_EQ(PlayerData::GetCrossPromoData("SkyRaiders"), 2);

    // Gives one of the reserved names a stored value of its own, so that an overwrite with 99
    // would show at the end.
    PlayerData::SetSniperHeadShotCount(4);
    // Covers the empty text, fixed keys, a mission reward and the MI_ prefix of market items.
    for (const char* name : {"", "Coin", "nas", "SniperHeadShotCount", "SniperHeadReward", "MI_100"}) {
        SCOPED_TRACE(name);
        engine::log::Capture log;
        PlayerData::SetCrossPromoData(name, 99);
        // Coin and SniperHeadShotCount really hold 1000 and 4 here, so 0 means the read was
        // refused as well.
        EXPECT_EQ(PlayerData::GetCrossPromoData(name), 0);
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1u);
    }
    EXPECT_EQ(PlayerData::Coin(), 1000);
    EXPECT_FALSE(PlayerData::NoAdsPurchased());
    EXPECT_EQ(PlayerData::SniperHeadShotCount(), 4);
    EXPECT_EQ(PlayerData::GetMissionReward("SniperHeadReward"), 0);
    EXPECT_EQ(PlayerData::GetMarketItem("100"), 0);
}

}  // namespace
