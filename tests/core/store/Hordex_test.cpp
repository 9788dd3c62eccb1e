// The file store: opening, reading and writing the table, saving and its failures.

#include "StoreFixture.h"

#include "core/store/HordexPersistentPath.h"
#include "engine/platform/Settings.h"

#include <filesystem>

namespace store_test {
namespace {

using Zendrix::Hordex::HordexLocation;
using Zendrix::Hordex::HordexPersistentPath;

// Follows the file store from opening to reopening, with the fixture supplying a data folder, a
// log capture and the errors_ list. A store loads its whole table when opened, changes it in
// memory through Set, and replaces the whole file on Save or SaveAsync. Asynchronous saves have
// two stages: the write itself, which WaitForPendingWrites waits for, and the completion, which
// runs when the main thread delivers pending work. Failures go to the error listeners and the log,
// and the previous file stays as it was.
TEST_F(StoreTest, AFreshInstallLogsThePathAndStartsEmptyWithoutAnError) {
    auto store = Open();
    EXPECT_TRUE(log_.Contains("Hordex : Save file path: " + PathOf()));
    EXPECT_TRUE(log_.Contains("Hordex : No save file found. Creating new one."));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(store->location(), HordexLocation::PersistentPath);
    EXPECT_EQ(store->id(), "AppSettings");
    EXPECT_TRUE(store->hashtable().empty());
    // A missing key gives the caller's default, or without one the type's own empty value: false,
    // 0 or an empty text.
    EXPECT_EQ(store->Get<bool>("forceUpdate"), false);
    EXPECT_EQ(store->Get<bool>("Banner_Ads_Enabled", true), true);
    EXPECT_EQ(store->Get<std::int32_t>("count"), 0);
    EXPECT_EQ(store->Get("latestVersion", "1.0.0"), "1.0.0");
    EXPECT_EQ(store->Get<std::string>("text"), "");
    EXPECT_FALSE(engine::files::Exists(PathOf()));  // opening writes nothing
}

TEST_F(StoreTest, EveryValueKindSurvivesSaveAndReopen) {
    {
        auto store = Open();
        store->Set("flag", true);
        store->Set("count", -17);
        store->Set("version", "2.5.1");
        store->Set("title", std::string("Hurry!, unicode \xc3\xa9"));
        store->Set("nothing", nullptr);
        store->Set("flag", false);  // replaces
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_TRUE(errors_.empty());
    // Six calls but five entries, as "flag" was set twice; the stored null counts as an entry.
    EXPECT_EQ(store->hashtable().size(), 5u);
    // The default is the opposite of the stored value, so false can only have come from the file.
    EXPECT_EQ(store->Get<bool>("flag", true), false);
    EXPECT_EQ(store->Get<std::int32_t>("count"), -17);
    // Set was given a string literal, which C++ converts to bool more readily than to std::string;
    // reading text back shows that it was kept as text.
    EXPECT_EQ(store->Get<std::string>("version"), "2.5.1");
    EXPECT_EQ(store->Get<std::string>("title"), "Hurry!, unicode \xc3\xa9");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store->Get<Hordex::Value>("nothing")));
}

TEST_F(StoreTest, ReadingAnotherTypeIsReportedAndFallsBackToTheDefault) {
    auto store = Open();
    store->Set("count", 1);
    store->Set("flag", true);
    store->Set("gone", nullptr);

    // TryGet answers a value of the wrong type with nullopt, while Get below turns the same
    // mismatch into the default. Both log a warning.
    EXPECT_EQ(store->TryGet<bool>("count", true), std::nullopt);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "invalid conversion of 'count' in 'AppSettings': it holds int, read as bool"));
    // Without this, the warning left by TryGet would satisfy the next check.
    log_.Clear();
    EXPECT_EQ(store->Get<bool>("count", true), true);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "invalid conversion of 'count'"));
    EXPECT_EQ(store->Get<std::string>("flag", "x"), "x");
    EXPECT_EQ(store->Get<std::int32_t>("flag", 9), 9);
    // A stored null is a text's null, and no number or flag.
    EXPECT_EQ(store->TryGet<std::string>("gone", "d"), std::string());
    EXPECT_EQ(store->TryGet<std::int32_t>("gone", 3), std::nullopt);
    // A missing key is no mismatch.
    log_.Clear();
    EXPECT_EQ(store->TryGet<bool>("absent", true), true);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0u);
    // The stored value is untouched by failed reads.
    EXPECT_EQ(store->Get<std::int32_t>("count"), 1);
}

TEST_F(StoreTest, TwoSavesGiveFilesOfOneLengthButOtherBytesThatReadTheSame) {
    auto store = Open();
    store->Set("a", 1);
    store->Set("b", "two");
    ASSERT_TRUE(store->Save());
    Bytes first = ReadFile();
    // Nothing changed since the first save. The plaintext and its padding keep their length, but a
    // new salt and IV change the bytes.
    ASSERT_TRUE(store->Save());
    Bytes second = ReadFile();
    EXPECT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
    EXPECT_NE(Bytes(first.begin(), first.begin() + 32), Bytes(second.begin(), second.begin() + 32));
    for (const Bytes& file : {first, second}) {
        // Each file is put back in turn, since the second save had replaced the first.
        WriteFile(file);
        auto back = Open();
        EXPECT_EQ(back->hashtable(), store->hashtable());
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, StoredBytesAreSaltIvAndWholeBlocks) {
    auto store = Open();
    store->Set("k", 5);
    ASSERT_TRUE(store->Save());
    Bytes file = ReadFile();
    Bytes plain = Plain(store->hashtable());
    // 64 bytes of salt and IV, then the plaintext padded by 1 to 32 bytes.
    EXPECT_EQ(file.size(), 64 + (plain.size() / 32 + 1) * 32);
    EXPECT_EQ(Encryptor::Decrypt(file), plain);
}

TEST_F(StoreTest, TrailingBytesAfterTheEndRecordStillOpen) {
    Table table{{"k", 5}};
    // Reading stops at the end record, so what follows does not matter: nothing, a few zeros, more
    // zeros than one 32-byte block, or bytes that are not zero.
    for (const Bytes& tail : {Bytes{}, Bytes(1, 0), Bytes(5, 0), Bytes(40, 0), Bytes{0xff, 0x0b}}) {
        Bytes plain = Plain(table);
        plain.insert(plain.end(), tail.begin(), tail.end());
        WriteFile(Stored(plain));
        auto store = Open();
        EXPECT_EQ(store->hashtable(), table) << tail.size();
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, SaveAsyncReplacesALongerFileAndCompletesOnTheMainThread) {
    // Opened before the long table is saved, so it holds none of those forty keys, and its own
    // save must replace the file rather than merge with it.
    auto shortStore = HordexPersistentPath::Open("AppSettings", Recorder());  // nothing on disk yet
    shortStore->Set("only", 1);
    {
        auto longStore = Open();
        for (int i = 0; i < 40; ++i) longStore->Set("key" + std::to_string(i), "value " + std::to_string(i));
        ASSERT_TRUE(longStore->Save());
    }
    const auto longLength = ReadFile().size();

    std::vector<Hordex*> completedWith;
    shortStore->SaveAsync([&](Hordex& s) { completedWith.push_back(&s); });
    // Finishes the write but does not run the completion, which stays queued until DeliverPending.
    shortStore->WaitForPendingWrites();
    EXPECT_TRUE(completedWith.empty());  // only on the main thread's turn
    engine::MainThread::DeliverPending();
    ASSERT_EQ(completedWith.size(), 1u);
    EXPECT_EQ(completedWith[0], shortStore.get());

    Bytes file = ReadFile();
    EXPECT_LT(file.size(), longLength);
    // The division rounds down and one block is added, so padding is always present: 20 plain
    // bytes give 64 + 32 = 96, and exactly 32 give 64 + 64 = 128. Leftovers of the longer file
    // would break this equality.
    EXPECT_EQ(file.size(), 64 + (Plain(shortStore->hashtable()).size() / 32 + 1) * 32);
    EXPECT_EQ(Open()->hashtable(), shortStore->hashtable());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, SavesOfOneStoreLandInTheOrderTheyWereMade) {
    auto store = HordexPersistentPath::Open("AppSettings", Recorder());
    for (int i = 0; i < 5; ++i) {
        store->Set("round", i);
        // The five queued writes carry rounds 0 to 4. If one of them landed after the final Save,
        // reopening would give its number instead of 99.
        store->SaveAsync(nullptr);  // a missing completion is skipped
    }
    store->Set("round", 99);
    ASSERT_TRUE(store->Save());  // waits for the queued writes, then writes the newest table
    engine::MainThread::DeliverPending();
    EXPECT_EQ(Open()->Get<std::int32_t>("round"), 99);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(StoreTest, AStoreDestroyedBeforeItsCompletionFinishesTheWriteButIsNotCalledBack) {
    int completions = 0;
    {
        auto store = HordexPersistentPath::Open("AppSettings", Recorder());
        store->Set("k", 1);
        store->SaveAsync([&](Hordex&) { ++completions; });
    }
    // The store is already gone here. A completion receives the store by reference, so running it
    // now would hand out a destroyed object.
    engine::MainThread::DeliverPending();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Open()->Get<std::int32_t>("k"), 1);
}

TEST_F(StoreTest, AWriteFailureIsReportedAndKeepsThePreviousFile) {
    auto store = HordexPersistentPath::Open("AppSettings", Recorder());
    store->Set("k", 1);
    // Puts a good file in place first, so the test can show that the failed saves leave it alone.
    ASSERT_TRUE(store->Save());
    const Bytes before = ReadFile();

    // With the data folder moved away, the temporary file cannot be created.
    const std::string moved = dir_.path() + "-moved";
    std::filesystem::rename(dir_.path(), moved);
    store->Set("k", 2);
    EXPECT_FALSE(store->Save());
    ASSERT_EQ(errors_, std::vector<HordexError>{HordexError::Unknown});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "cannot save 'AppSettings'"));

    int completions = 0;
    // A failed asynchronous save reports the same error as Save but never runs its completion, so
    // a caller that waits for the completion alone would not learn of the failure.
    store->SaveAsync([&](Hordex&) { ++completions; });
    store->WaitForPendingWrites();
    engine::MainThread::DeliverPending();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(errors_, (std::vector<HordexError>{HordexError::Unknown, HordexError::Unknown}));

    // The folder has to be back before ReadFile can find the file.
    std::filesystem::rename(moved, dir_.path());
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(StoreTest, WithoutAPassPhraseNothingIsWrittenAndCorruptionIsReported) {
    auto store = HordexPersistentPath::Open("AppSettings", Recorder());
    store->Set("k", 1);
    ASSERT_TRUE(store->Save());
    const Bytes before = ReadFile();

    // Cleared only after one good save, so there is a file to preserve. A missing pass phrase is
    // reported as CorruptedFile, whereas a failed write is reported as Unknown.
    Encryptor::ClearPassPhrase();
    store->Set("k", 2);
    EXPECT_FALSE(store->Save());
    int completions = 0;
    store->SaveAsync([&](Hordex&) { ++completions; });
    store->WaitForPendingWrites();
    engine::MainThread::DeliverPending();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(errors_, (std::vector<HordexError>{HordexError::CorruptedFile, HordexError::CorruptedFile}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "the pass phrase is not set"));
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(StoreTest, ATableThatCannotBeSerializedIsNotWritten) {
    auto store = Open();
    store->Set("k", 1);
    ASSERT_TRUE(store->Save());
    const Bytes before = ReadFile();
    // These two bytes never occur in valid UTF-8, so the table cannot be turned into bytes, and
    // the save stops before touching the file.
    store->Set("bad", std::string("\xff\xfe"));
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(errors_, std::vector<HordexError>{HordexError::CorruptedFile});
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(StoreTest, IdsThatLeaveTheDataFolderAreRefused) {
    // Besides the empty id, either kind of slash and any double dot are refused, even inside a
    // name as in "a..b".
    for (const char* id : {"", "a/b", "../AppSettings", "..", "a..b", "x\\y", "/etc/passwd"}) {
        SCOPED_TRACE(id);
        errors_.clear();
        auto store = Open(id);
        EXPECT_EQ(errors_, std::vector<HordexError>{HordexError::Unknown});
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "refused store id"));
        store->Set("k", 1);
        EXPECT_EQ(store->Get<std::int32_t>("k"), 1);  // usable in memory
        EXPECT_FALSE(store->Save());
        // One error from opening and one from the failed Save. Set and Get in between add none.
        EXPECT_EQ(errors_.size(), 2u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
    // This is where "../AppSettings" would have ended up.
    EXPECT_FALSE(engine::files::Exists(dir_.path() + "/../AppSettings.hordex"));
}

TEST_F(StoreTest, ErrorsReachEveryListenerInOrderAndSkipEmptyOnes) {
    std::vector<std::string> calls;
    auto store = Hordex::PersistentPath("AppSettings", [&](HordexError e) {
        calls.push_back(std::string("first:") + Zendrix::Hordex::ToString(e));
    });
    // Calling an empty std::function throws, so an empty listener has to be skipped and not
    // called.
    store->AddErrorListener(nullptr);
    store->AddErrorListener([&](HordexError) { calls.push_back("second"); });
    // The exception is caught and logged for this listener alone, so "third" still gets its turn
    // and Save returns normally.
    store->AddErrorListener([&](HordexError) { throw std::runtime_error("listener failed"); });
    store->AddErrorListener([&](HordexError) { calls.push_back("third"); });
    store->Set("bad", std::string("\xff"));
    store->Save();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:CorruptedFile", "second", "third"}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[Hordex]: listener failed"));
}

TEST_F(StoreTest, ThePassPhraseComesFromTheSettingsAndIsNeverLogged) {
    auto settings = engine::settings::ReadStrings(ContentDir() + "/settings/store.json");
    ASSERT_TRUE(settings.has_value());
    const std::string phrase = settings->at("passPhrase");
    EXPECT_EQ(phrase.size(), 100u);

    // Captures the paths most likely to mention the phrase: a good save, opening a damaged file,
    // and saving and opening with no phrase set.
    engine::log::Capture all;
    {
        auto store = Open();
        store->Set("k", phrase.substr(0, 10));
        store->Save();
        // 200 bytes leave 136 after the header, not a whole number of blocks, so the next Open
        // takes the corrupted path.
        WriteFile(Bytes(200, 1));
        Open();
        Encryptor::ClearPassPhrase();
        store->Save();
        Open();
    }
    for (const auto& line : all.Lines()) EXPECT_EQ(line.text.find(phrase), std::string::npos) << line.text;
}

TEST_F(StoreTest, APassPhraseSettingThatIsNotOneHundredLettersAndDigitsIsRefused) {
    engine::TempDir content("hf-content");
    ASSERT_TRUE(engine::files::CreateDirectories(content.Sub("settings")));
    const std::string good(100, 'a');
    // The first three miss by one: 99 letters, 101 letters, and 100 characters of which the last
    // is a hyphen. The others fail earlier, on a missing member, a wrong type and broken JSON.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"passPhrase\": \"" + std::string(99, 'a') + "\"}", "not 100 ASCII letters and digits"},
        {"{\"passPhrase\": \"" + std::string(101, 'a') + "\"}", "not 100 ASCII letters and digits"},
        {"{\"passPhrase\": \"" + std::string(99, 'a') + "-\"}", "not 100 ASCII letters and digits"},
        {"{\"other\": \"" + good + "\"}", "has no member 'passPhrase'"},
        {"{\"passPhrase\": 5}", "is not a text"},
        {"{\"passPhrase\": ", "is not valid JSON"},
    };
    for (const auto& [json, message] : cases) {
        ASSERT_TRUE(engine::files::WriteAllTextAtomic(content.Sub("settings/store.json"), json));
        log_.Clear();
        EXPECT_FALSE(Encryptor::LoadPassPhrase(content.path())) << json;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, message)) << json;
        EXPECT_TRUE(Encryptor::HasPassPhrase());  // the loaded one stays
    }
    EXPECT_FALSE(Encryptor::LoadPassPhrase(content.Sub("missing")));
    // The same folder now holds an acceptable phrase, which shows that the refusals above came
    // from the contents and not from the location.
    ASSERT_TRUE(engine::files::WriteAllTextAtomic(content.Sub("settings/store.json"),
                                                  "{\"passPhrase\": \"" + good + "\"}"));
    EXPECT_TRUE(Encryptor::LoadPassPhrase(content.path()));
}

}  // namespace
}  // namespace store_test
