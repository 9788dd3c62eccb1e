// The preferences store: the stored bytes as one Base64 string of the player preferences.

#include "StoreFixture.h"

#include "core/store/HordexPlayerPrefs.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"

namespace store_test {
namespace {

using Zendrix::Hordex::HordexLocation;

// Runs the store against player preferences held in memory instead of a file. SetUp points the
// global PlayerPrefs at the fixture's own store, OpenPrefs opens a Hordex on top of it, and errors
// arrive in the shared errors_ list through Recorder. Several stores opened under one id see each
// other's data only through the saved preference text.
class PrefsStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::PlayerPrefs::Use(prefs_.get());
    }
    void TearDown() override {
        // PlayerPrefs was given a raw pointer while prefs_ keeps ownership, so it is detached
        // here, before the fixture and its store are destroyed.
        engine::PlayerPrefs::Use(nullptr);
        StoreTest::TearDown();
    }
    std::unique_ptr<Hordex> OpenPrefs(const std::string& id = "myPrefs") {
        return Hordex::PlayerPrefs(id, Recorder());
    }
    // Built with the fixture object, hence before SetUp uses it, and new for each test.
    std::unique_ptr<engine::PreferencesStore> prefs_ = engine::PreferencesStore::OpenInMemory();
};

TEST_F(PrefsStoreTest, AnEmptyStringIsAFreshStore) {
    auto store = OpenPrefs();
    EXPECT_EQ(store->location(), HordexLocation::PlayerPreferences);
    EXPECT_TRUE(store->hashtable().empty());
    EXPECT_TRUE(log_.Contains("Hordex : No save file found. Creating new one."));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsStoreTest, SaveWritesBase64OfTheStoredBytesAndReopens) {
    {
        // The inner scope ends the first store, so what is read afterwards can only come from the
        // preferences.
        auto store = OpenPrefs();
        store->Set("someInteger", 5);
        store->Set("name", "x");
        ASSERT_TRUE(store->Save());
    }
    std::string text = engine::PlayerPrefs::GetString("myPrefs");
    auto bytes = engine::crypto::Base64Decode(text);
    ASSERT_TRUE(bytes.has_value()) << text;
    EXPECT_EQ((bytes->size() - 64) % 32, 0u);
    auto plain = Encryptor::Decrypt(*bytes);
    ASSERT_TRUE(plain);
    EXPECT_EQ(HordexUtils::Deserialize(*plain), (Table{{"someInteger", 5}, {"name", std::string("x")}}));

    auto store = OpenPrefs();
    EXPECT_EQ(store->Get<std::int32_t>("someInteger"), 5);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsStoreTest, TextThatIsNotAStoreIsCorrupted) {
    // 128 bytes are 64 of header plus two whole blocks, so those entries get past the length
    // checks and must be refused for their content.
    const std::string cases[] = {
        "not base64 at all",
        "QUJD",                                            // Base64, too short for a store
        engine::crypto::Base64Encode(Bytes(128, 1)),        // the right size, not a store
        engine::crypto::Base64Encode(Bytes(128, 1)) + "\n",  // with a line break
    };
    for (const auto& text : cases) {
        errors_.clear();
        engine::PlayerPrefs::SetString("myPrefs", text);
        auto store = OpenPrefs();
        EXPECT_TRUE(store->hashtable().empty()) << text;
        EXPECT_EQ(errors_, std::vector<HordexError>{HordexError::CorruptedFile}) << text;
    }
}

TEST_F(PrefsStoreTest, SaveAsyncSavesThenCompletesAtOnce) {
    auto store = OpenPrefs();
    store->Set("k", true);
    int completions = 0;
    // Unlike the file store, this one needs neither WaitForPendingWrites nor DeliverPending: the
    // completion runs inside the call, on the caller's own store.
    store->SaveAsync([&](Hordex& s) {
        ++completions;
        EXPECT_EQ(&s, store.get());
    });
    EXPECT_EQ(completions, 1);
    // A second store reads the value back, which shows that it was written and not just held in
    // memory.
    EXPECT_EQ(OpenPrefs()->Get<bool>("k"), true);
}

}  // namespace
}  // namespace store_test
