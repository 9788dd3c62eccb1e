// Grants of delivered purchases: once per transaction, and finished after an interruption.

#include "economy/purchases/PurchaseGrantJournal.h"

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace {

using Controller::PurchaseGrant;
using Controller::PurchaseGrantJournal;
using Datas::PlayerData;
using engine::PlayerPrefs;

// Checks how a grant moves through the journal: the intent is stored first, the changes are
// applied through the PlayerData setters, the transaction id is recorded as granted, and the
// intent is cleared. Recover replays an intent left behind by an interruption. Player data, intent
// and granted list share one in-memory preferences store, so a test can fake an interruption by
// writing the keys itself.
class PurchaseGrantJournalTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(store_.get()); }
    // The preferences hold a plain pointer to store_, so it is taken back before the fixture
    // destroys the store.
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    // Reads the current values as the old side of each change, so a grant has to be built just
    // before it is used. With 100 diamonds owned, a grant of 100 is stored as 100 -> 200.
    static PurchaseGrant DiamondsAndInventory(int diamonds, std::string inventory) {
        PurchaseGrant g;
        g.Int("Diamond", PlayerData::Diamond(), PlayerData::Diamond() + diamonds, &PlayerData::SetDiamond)
            .Text("Inventory", PlayerData::Inventory(), std::move(inventory), &PlayerData::SetInventory)
            .Bool("nas", PlayerData::NoAdsPurchased(), true, &PlayerData::SetNoAdsPurchased);
        return g;
    }

    std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::OpenInMemory();
};

const std::string kOwned = "{\"list\":[{\"id\":\"100\",\"quantity\":1}]}";

TEST_F(PurchaseGrantJournalTest, ATransactionIsGrantedOnceAndRaisesThePropertyEvents) {
    int diamondEvents = 0;
    engine::Delegate<int, int> count(this, [&](int, int) { ++diamondEvents; });
    PlayerData::DiamondChanged += count;
    EXPECT_TRUE(PurchaseGrantJournal::Grant("t1", DiamondsAndInventory(100, kOwned)));
    EXPECT_FALSE(PurchaseGrantJournal::Grant("t1", DiamondsAndInventory(100, kOwned)));
    // Diamonds go 0 -> 100 with t1, stay there when t1 is refused, and reach 200 with t2. That
    // makes two change events, not three.
    EXPECT_TRUE(PurchaseGrantJournal::Grant("t2", DiamondsAndInventory(100, kOwned)));
    PlayerData::DiamondChanged -= count;
    EXPECT_EQ(PlayerData::Diamond(), 200);
    EXPECT_EQ(PlayerData::Inventory(), kOwned);
    EXPECT_TRUE(PlayerData::NoAdsPurchased());
    EXPECT_EQ(diamondEvents, 2);
    EXPECT_FALSE(PlayerPrefs::HasKey(PurchaseGrantJournal::kIntentKey));
    // A store that gives no transaction id cannot be deduplicated: every delivery grants.
    EXPECT_TRUE(PurchaseGrantJournal::Grant("", DiamondsAndInventory(1, kOwned)));
    EXPECT_TRUE(PurchaseGrantJournal::Grant("", DiamondsAndInventory(1, kOwned)));
    EXPECT_EQ(PlayerData::Diamond(), 202);
}

TEST_F(PurchaseGrantJournalTest, RecoveryFinishesAnInterruptedGrantKeyByKey) {
    // The intent of a grant of 100 diamonds (50 -> 150) and an item, cut after some of it.
    struct Case {
        const char* name;
        // An absent key is a case of its own: it counts as not yet applied, though no stored value
        // equals the old 50.
        std::optional<int> diamondNow;  // nullopt: never written
        int diamondAfter;
        std::size_t warnings;
    };
    // A key that still has the old value 50 gets 150, and one already at 150 is left alone. 70
    // matches neither, so it is kept with a warning, while the inventory change still goes
    // through.
    const Case cases[] = {
        {"nothing applied yet", 50, 150, 0},
        {"key never written", std::nullopt, 150, 0},
        {"diamonds applied", 150, 150, 0},
        {"changed since", 70, 70, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (c.diamondNow) PlayerData::SetDiamond(*c.diamondNow);
        PlayerPrefs::SetString(PurchaseGrantJournal::kIntentKey,
                               "t9\nI\tDiamond\t50\t150\nT\tInventory\t{\"list\":[]}\t" + kOwned);
        engine::log::Capture capture;
        EXPECT_TRUE(PurchaseGrantJournal::Recover());
        EXPECT_EQ(PlayerData::Diamond(), c.diamondAfter);
        EXPECT_EQ(PlayerData::Inventory(), kOwned);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings);
        EXPECT_TRUE(PurchaseGrantJournal::IsGranted("t9"));
        EXPECT_FALSE(PlayerPrefs::HasKey(PurchaseGrantJournal::kIntentKey));
        // Recovery records the id as granted, so a later delivery of the same transaction by the
        // store adds nothing.
        EXPECT_FALSE(PurchaseGrantJournal::Grant("t9", DiamondsAndInventory(100, kOwned)));
        // False means there was no intent to handle.
        EXPECT_FALSE(PurchaseGrantJournal::Recover());
    }
}

TEST_F(PurchaseGrantJournalTest, AnIntentLeftAfterTheGrantWasRecordedChangesNothing) {
    PlayerData::SetDiamond(150);
    PlayerPrefs::SetString(PurchaseGrantJournal::kGrantedKey, "t9");
    PlayerData::SetDiamond(10);  // spent after the grant, before the intent was cleared
    PlayerPrefs::SetString(PurchaseGrantJournal::kIntentKey, "t9\nI\tDiamond\t50\t150");
    // The result is still true, because an intent was found and dealt with, even though t9 was
    // already in the granted list.
    EXPECT_TRUE(PurchaseGrantJournal::Recover());
    EXPECT_EQ(PlayerData::Diamond(), 10);
}

TEST_F(PurchaseGrantJournalTest, ADamagedIntentIsKeptAsideAndLoggedOnce) {
    // In turn: an unknown change kind, a new value that is not a number, a change without its new
    // value, and an id line holding a backslash pair with no change after it.
    const char* damaged[] = {"t1\nX\tDiamond\t1\t2", "t1\nI\tDiamond\t1\tmany", "t1\nI\tDiamond\t1", "t1\\q"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        PlayerData::SetDiamond(5);
        PlayerPrefs::SetString(PurchaseGrantJournal::kIntentKey, text);
        engine::log::Capture capture;
        EXPECT_TRUE(PurchaseGrantJournal::Recover());
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(PlayerPrefs::GetString(std::string(PurchaseGrantJournal::kIntentKey) + ".damaged"), text);
        EXPECT_FALSE(PlayerPrefs::HasKey(PurchaseGrantJournal::kIntentKey));
        // A damaged intent is dropped as a whole, so no part of it reaches the player's data.
        EXPECT_EQ(PlayerData::Diamond(), 5);
        EXPECT_FALSE(PurchaseGrantJournal::Recover());
    }
}

TEST_F(PurchaseGrantJournalTest, TextWithLineBreaksAndTabsSurvivesTheIntent) {
    // Tabs and line breaks separate the fields of an intent, so they must be escaped in values.
    // The text also ends in a real backslash followed by n, which must come back as two characters
    // and not as a line break.
    const std::string odd = "a\tb\nc\\d\\n";
    PurchaseGrant g;
    g.Text("Inventory", PlayerData::Inventory(), odd, &PlayerData::SetInventory);
    // Keep the intent as it was committed, then replay it over a fresh store.
    std::string intent;
    engine::Delegate<PurchaseGrantJournal::Step> keep(this, [&](PurchaseGrantJournal::Step s) {
        // This step is the moment to copy the intent, since the key is gone once Grant returns.
        if (s == PurchaseGrantJournal::Step::IntentWritten)
            intent = PlayerPrefs::GetString(PurchaseGrantJournal::kIntentKey);
    });
    PurchaseGrantJournal::StepCommitted += keep;
    PurchaseGrantJournal::Grant("t1", g);
    PurchaseGrantJournal::StepCommitted -= keep;
    // This also empties the granted list. With t1 still in it, Recover would skip the changes and
    // the text would not be restored.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(PurchaseGrantJournal::kIntentKey, intent);
    EXPECT_TRUE(PurchaseGrantJournal::Recover());
    EXPECT_EQ(PlayerData::Inventory(), odd);
}

TEST_F(PurchaseGrantJournalTest, TheGrantedListKeepsTheLatestTransactions) {
    PurchaseGrant none;
    // The loop runs one time more than the list has room for, so t0 is pushed out and t1 becomes
    // the oldest id kept. A grant without changes is recorded like any other.
    for (std::size_t i = 0; i <= PurchaseGrantJournal::kKeptTransactions; ++i)
        PurchaseGrantJournal::Grant(engine::text::Concat({"t", std::to_string(i)}), none);
    EXPECT_FALSE(PurchaseGrantJournal::IsGranted("t0"));
    EXPECT_TRUE(PurchaseGrantJournal::IsGranted("t1"));
    EXPECT_TRUE(PurchaseGrantJournal::IsGranted(engine::text::Concat({"t", std::to_string(PurchaseGrantJournal::kKeptTransactions)})));
}

}  // namespace
