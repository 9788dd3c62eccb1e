/*
 * Exercises a typed key-value preferences store through its public calls, on disk and in memory,
 * and the static front that forwards to whichever store is in use. Most tests write through one
 * store, destroy it, open the same path again and read back, so the second read has to come from
 * the file. Others put damage, an obstacle or a size limit in the way first and then check the
 * returned store, the error text and the captured log together. Paths come from temporary folders,
 * while the store in use behind the static front is process-wide state that its tests must set and
 * clear themselves.
 */
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"
#include "FileSizeLimit.h"

namespace engine {
namespace {

// gtest builds a new fixture object for each test, so every test starts with its own folder and no
// preferences left by another. Within one test the path stays the same, which is what makes
// reopening meaningful.
class PreferencesTest : public ::testing::Test {
protected:
    // A folder that does not exist yet: opening must create it.
    std::string DbPath() const { return dir.Sub("data/prefs/player.db"); }
    // Meant for openings that must go cleanly: any error text, or a fall back to memory, fails the
    // test here. Tests that expect damage or an unusable location call PreferencesStore::Open
    // directly instead.
    std::unique_ptr<PreferencesStore> OpenStore() {
        std::string error;
        auto store = PreferencesStore::Open(DbPath(), &error);
        EXPECT_EQ(error, "");
        EXPECT_FALSE(store->inMemory());
        return store;
    }

    // Outlives every store held in a test body, since locals of the body are destroyed before the
    // fixture's members.
    TempDir dir;
};

const std::string kLongText(100000, 'x');
// The explicit length 4 matters: built from the bare literal, the string would stop at the first
// NUL and hold just "a". With it the value has a NUL in the middle and one at the end, and both
// must survive storage.
const std::string kWithNul("a\0b\0", 4);

// Must stay in step with ExpectEveryType, which reads the same keys. The values sit at the edges
// of each type, where a lossy conversion would show, such as both int limits and a string of
// 100000 bytes.
void SetEveryType(PreferencesStore& s) {
    s.SetInt("zero", 0);
    s.SetInt("negative", -1);
    s.SetInt("max", std::numeric_limits<int>::max());
    s.SetInt("min", std::numeric_limits<int>::min());
    s.SetFloat("half", 0.5f);
    // The smallest positive float. Storing it as text with too few decimals, or flushing
    // subnormals, would turn it into 0.
    s.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.SetFloat("huge", -3.0e38f);
    s.SetFloat("inf", std::numeric_limits<float>::infinity());
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.SetString("empty", "");
    // UTF-8 written as byte escapes. A hex escape takes in every hex digit after it, so the
    // letters that follow one here must not be a to f; "l" and "p" end it correctly.
    s.SetString("unicode", "h\xc3\xa9lic\xc3\xa9ptere \xe2\x9c\x93");
    s.SetString("nul", kWithNul);
    s.SetString("long", kLongText);
    s.SetString("json", "{\"list\":[]}");
}

void ExpectEveryType(const PreferencesStore& s) {
    // The default is 7 so that a stored 0 can be told from a missing key. The "empty" string below
    // is read with a non-empty default for the same reason.
    EXPECT_EQ(s.GetInt("zero", 7), 0);
    EXPECT_EQ(s.GetInt("negative"), -1);
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetFloat("half"), 0.5f);
    EXPECT_EQ(s.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.GetFloat("huge"), -3.0e38f);
    EXPECT_EQ(s.GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN compares unequal to itself, so EXPECT_EQ could not pass. The default 1.0f makes a lost
    // value fail, and the type check after it shows that the key is still held as a float.
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
    EXPECT_EQ(s.TypeOf("nan"), PrefType::Float);
    EXPECT_EQ(s.GetString("empty", "default"), "");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("unicode"), "h\xc3\xa9lic\xc3\xa9ptere \xe2\x9c\x93");
    EXPECT_EQ(s.GetString("nul"), kWithNul);
    EXPECT_EQ(s.GetString("long"), kLongText);
    EXPECT_EQ(s.GetString("json"), "{\"list\":[]}");
}

TEST_F(PreferencesTest, EveryTypeRoundTripsInTheStoreAndAfterReopening) {
    {
        // The enclosing block destroys this store before the next one opens, so the second round
        // of checks cannot be answered from the first store's memory.
        auto store = OpenStore();
        EXPECT_EQ(store->path(), DbPath());
        SetEveryType(*store);
        ExpectEveryType(*store);
    }
    auto reopened = OpenStore();
    ExpectEveryType(*reopened);

    // Missing keys read the caller's default, whatever the type.
    EXPECT_EQ(reopened->GetInt("Coin", 1000), 1000);
    EXPECT_EQ(reopened->GetFloat("HelicopterSpeed", 20.0f), 20.0f);
    EXPECT_EQ(reopened->GetString("SelectedSniperWeapon", "100"), "100");
    EXPECT_FALSE(reopened->HasKey("Coin"));
    // A missing key has no type at all, reported as an empty optional and not as one of the
    // PrefType values.
    EXPECT_EQ(reopened->TypeOf("Coin"), std::nullopt);
}

TEST_F(PreferencesTest, InMemoryStoreBehavesLikeOneOnDisk) {
    auto store = PreferencesStore::OpenInMemory();
    EXPECT_TRUE(store->inMemory());
    SetEveryType(*store);
    ExpectEveryType(*store);
    // Save has to report success even though there is no file behind this store.
    EXPECT_TRUE(store->Save());
}

TEST_F(PreferencesTest, ReadingAnotherTypeGivesTheDefaultAndWarnsOncePerKey) {
    auto store = OpenStore();
    store->SetInt("anInt", 5);
    store->SetFloat("aFloat", 2.5f);
    store->SetString("aString", "12");

    // Created after the three sets, so the counts below cover the reads alone.
    log::Capture capture;
    // No conversions: a stored "12" is not an int 12, a stored 5 is not a float 5.
    EXPECT_EQ(store->GetFloat("anInt", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("anInt", "def"), "def");
    EXPECT_EQ(store->GetInt("aFloat", -1), -1);
    EXPECT_EQ(store->GetString("aFloat", "def"), "def");
    EXPECT_EQ(store->GetInt("aString", -1), -1);
    EXPECT_EQ(store->GetFloat("aString", -1.0f), -1.0f);
    // Six wrong reads, two for each key, give three warnings. The first wrong read of a key fixes
    // the wording: "anInt" is read as float before string, so its line says float.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'anInt' is stored as int, read as float"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'aFloat' is stored as float, read as int"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'aString' is stored as string, read as int"));

    // The stored values are untouched by the wrong reads.
    EXPECT_EQ(store->GetInt("anInt"), 5);
    EXPECT_EQ(store->GetFloat("aFloat"), 2.5f);
    EXPECT_EQ(store->GetString("aString"), "12");
    // Reads of the right type add nothing to the count.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheKey) {
    {
        auto store = OpenStore();
        store->SetInt("key", 1);
        // A key holds one value with one type. If each type had its own slot, the int 1 or the
        // string "one" would still be there after the float is set.
        store->SetString("key", "one");
        EXPECT_EQ(store->TypeOf("key"), PrefType::String);
        store->SetFloat("key", 1.5f);
        EXPECT_EQ(store->TypeOf("key"), PrefType::Float);
        EXPECT_EQ(store->GetFloat("key"), 1.5f);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->TypeOf("key"), PrefType::Float);
    EXPECT_EQ(store->GetFloat("key"), 1.5f);
    // The read below is of the wrong type and draws a warning; this capture is there for that and
    // is not checked.
    log::Capture quiet;
    EXPECT_EQ(store->GetString("key", "gone"), "gone");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAll) {
    auto store = OpenStore();
    store->SetInt("Coin", 50);
    store->SetInt("Diamond", 3);
    store->SetString("Inventory", "{}");

    store->DeleteKey("Coin");
    // Deleting a key that does not exist must have no effect on the others.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("Coin"));
    EXPECT_EQ(store->GetInt("Coin", 1000), 1000);
    EXPECT_TRUE(store->HasKey("Diamond"));

    store->DeleteAll();
    for (const char* key : {"Coin", "Diamond", "Inventory"}) EXPECT_FALSE(store->HasKey(key)) << key;
    // The store keeps working after a clear, and the clear itself is durable.
    store->SetInt("Diamond", 9);
    // Closes the first store before the second opens. The assignment alone would call OpenStore
    // while the old store was still alive, and the two would overlap on the same file.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("Diamond"), 9);
    EXPECT_FALSE(store->HasKey("Inventory"));
}

TEST_F(PreferencesTest, KeysAreDataNotSql) {
    // Each key has characters that mean something in SQL: quotes, statement ends, the LIKE
    // wildcards % and _, a parameter marker. The empty key and one with a NUL inside are valid
    // keys too.
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs; --",
        "\"quoted\"",
        "it's",
        "%",
        "_",
        "?1",
        "",
        "key with spaces",
        std::string("nul\0inside", 10),
        "MI_100",
    };
    {
        auto store = OpenStore();
        store->SetInt("Coin", 1000);
        // Each key stores its own index, so two keys that were folded into one would show up as a
        // wrong number, and the default -1 cannot pass for an index.
        for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
        // None of these longer names was ever set, so the deletes must remove nothing.
        for (const auto& key : keys) store->DeleteKey(key + "x");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 1000);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << "key " << keys[i];
    // This is what the ten-byte key "nul\0inside" would become if it were cut at its NUL. The next
    // line checks in the same way that "MI_1" does not match "MI_100".
    EXPECT_FALSE(store->HasKey("nul"));
    EXPECT_FALSE(store->HasKey("MI_1"));
}

// An unreadable or absent file comes back as an empty vector, so comparing it with non-empty
// expected bytes fails instead of crashing.
std::vector<std::uint8_t> Bytes(const std::string& path) {
    return files::ReadAllBytes(path).value_or(std::vector<std::uint8_t>{});
}

// Writes a store big enough to span many pages, then closes it (which folds the log in).
void WriteBigStore(const std::string& path) {
    // 400 values of 200 bytes are 80000 bytes before keys and overhead, well past the three
    // stretches of 4096 bytes that the damaged page case needs.
    auto store = PreferencesStore::Open(path);
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
}

TEST_F(PreferencesTest, DamagedDatabaseIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and get the path as their
        // argument.
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::string& path) {
             ASSERT_TRUE(files::WriteAllTextAtomic(path, std::string(3000, '#') + " player data"));
         }},
        {"damaged page",
         [](const std::string& path) {
             WriteBigStore(path);
             auto bytes = Bytes(path);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 8192 to 12287 and leaves the start of the file intact, so a check
             // of the header alone would not notice the damage.
             for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = 0xA5;
             ASSERT_TRUE(files::WriteAllBytesAtomic(path, bytes));
         }},
        {"another program's database",
         [](const std::string& path) {
             WriteBigStore(path);
             auto bytes = Bytes(path);
             // Same file format, but the table is not ours: rename the columns in the schema.
             std::string text(bytes.begin(), bytes.end());
             // Depends on the table definition being stored as readable text in the file. If the
             // schema's wording changes, the assertion below fails and this search text has to
             // follow.
             auto at = text.find(" type INTEGER");
             ASSERT_NE(at, std::string::npos);
             // Replaces five characters with five, so nothing else in the file moves and it
             // remains a well-formed database with a different column name.
             text.replace(at, 5, " kind");
             ASSERT_TRUE(files::WriteAllTextAtomic(path, text));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the number of the set-aside copy starts at 1 every time.
        TempDir local;
        std::string path = local.Sub("player.db");
        c.damage(path);
        // An ASSERT inside a lambda returns from that lambda alone. Without this check the case
        // would go on with a file that was never damaged as intended.
        if (::testing::Test::HasFatalFailure()) return;
        // Has to be read before Open, which moves this file away and starts another at the same
        // path.
        auto damaged = Bytes(path);

        log::Capture capture;
        std::string error;
        auto store = PreferencesStore::Open(path, &error);
        EXPECT_FALSE(store->inMemory());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "'" + path + "'"));
        // Here the error text is filled although the open succeeded with a store on disk: it tells
        // the caller where the old file went. A non-empty error therefore does not mean that the
        // store is in memory.
        EXPECT_NE(error.find(path + ".corrupt-1"), std::string::npos) << error;
        // The player's bytes are kept exactly as they were.
        EXPECT_EQ(Bytes(path + ".corrupt-1"), damaged);
        // Two of the cases held "key0" before the damage, so finding it would mean that old
        // content had leaked into the fresh store.
        EXPECT_FALSE(store->HasKey("key0"));
        store->SetInt("Coin", 77);
        store.reset();
        EXPECT_EQ(PreferencesStore::Open(path)->GetInt("Coin"), 77);
    }
}

TEST_F(PreferencesTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    std::string path = dir.Sub("player.db");
    log::Capture quiet;
    // Each pass puts new damage over the fresh database left by the previous one, so the copies
    // must be numbered 1, 2 and 3 in the order they were made.
    for (int n = 1; n <= 3; ++n) {
        std::string damaged = "damage number " + std::to_string(n) + std::string(2000, '!');
        ASSERT_TRUE(files::WriteAllTextAtomic(path, damaged));
        auto store = PreferencesStore::Open(path);
        EXPECT_FALSE(store->inMemory());
    }
    for (int n = 1; n <= 3; ++n) {
        auto text = files::ReadAllText(path + ".corrupt-" + std::to_string(n));
        ASSERT_TRUE(text);
        // rfind with position 0 can match at the start alone, so this tests for a prefix.
        EXPECT_EQ(text->rfind("damage number " + std::to_string(n), 0), 0u);
    }
}

TEST_F(PreferencesTest, EmptyFileIsAFreshStoreNotDamage) {
    // A first start killed before its first write leaves an empty file.
    std::string path = dir.Sub("player.db");
    ASSERT_TRUE(files::WriteAllTextAtomic(path, ""));
    log::Capture capture;
    auto store = PreferencesStore::Open(path);
    store->SetInt("Coin", 3);
    EXPECT_EQ(store->GetInt("Coin"), 3);
    EXPECT_FALSE(files::Exists(path + ".corrupt-1"));
    // A first start is ordinary, so it must not be logged as an error either.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesTest, UnusableLocationFallsBackToMemory) {
    // The folder cannot be created: a plain file stands where it should be.
    ASSERT_TRUE(files::WriteAllTextAtomic(dir.Sub("blocker"), "a file"));
    std::string path = dir.Sub("blocker/prefs/player.db");

    log::Capture capture;
    std::string error;
    auto store = PreferencesStore::Open(path, &error);
    EXPECT_TRUE(store->inMemory());
    EXPECT_NE(error, "");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "blocker"));
    store->SetString("Inventory", "{\"list\":[]}");
    EXPECT_EQ(store->GetString("Inventory"), "{\"list\":[]}");
    // The file in the way must keep its content. If it were gone, the empty optional would compare
    // unequal and fail here as well.
    EXPECT_EQ(files::ReadAllText(dir.Sub("blocker")), "a file");
}

TEST_F(PreferencesTest, ValueSurvivesTheProcessBeingKilledRightAfterTheSet) {
    const std::string path = DbPath();
    // The child must not return into gtest, or two processes would run the remaining tests. It
    // therefore ends by signal or through _exit, which skips the exit handlers copied from the
    // parent.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No close, no Save, no destructors: the kernel ends the process mid-flight.
        auto store = PreferencesStore::Open(path);
        // Exit code 3 means that the child never got a store on disk, and 4 that the signal did
        // not end it. Either one appears in the parent's failure message.
        if (store->inMemory()) ::_exit(3);
        store->SetInt("Coin", 4321);
        store->SetFloat("BestDistance", 812.25f);
        store->SetString("Inventory", "{\"list\":[{\"id\":\"100\",\"quantity\":1}]}");
        std::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked first because WTERMSIG has a meaning only for a process ended by a signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    log::Capture capture;
    // OpenStore also expects an empty error, so whatever the killed process left on disk must not
    // be taken for damage.
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 4321);
    EXPECT_EQ(store->GetFloat("BestDistance"), 812.25f);
    EXPECT_EQ(store->GetString("Inventory"), "{\"list\":[{\"id\":\"100\",\"quantity\":1}]}");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesTest, RefusedWritesStayReadableAndAreWrittenOnceTheDiskRecovers) {
    auto store = OpenStore();
    store->SetInt("Coin", 1000);
    ASSERT_TRUE(store->Save());  // empties the log, so the next write has to grow a file

    log::Capture capture;
    {
        // The limit applies to this block. The changes inside cannot reach the disk, yet reads
        // must already reflect them.
        testing::FileSizeLimit full(1024);
        store->SetInt("Coin", 1500);
        store->SetString("Inventory", "{\"list\":[{\"id\":\"7\",\"quantity\":1}]}");
        // Coin goes from 1500 to deleted to 2000, so the held-back changes have to take effect in
        // order; a delete applied last would lose the 2000.
        store->DeleteKey("Coin");
        store->SetInt("Coin", 2000);
        EXPECT_EQ(store->GetInt("Coin"), 2000);
        EXPECT_TRUE(store->HasKey("Inventory"));
        // The sets give no result to the caller, so Save is where the failure becomes visible.
        EXPECT_FALSE(store->Save());
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << "one line for the whole run of failures";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, DbPath()));

    // The disk has room again: the next write carries the earlier ones with it.
    store->SetInt("Diamond", 5);
    // No Save is called before closing: Coin and Inventory must reach the file without the caller
    // asking again.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("Coin"), 2000);
    EXPECT_EQ(store->GetString("Inventory"), "{\"list\":[{\"id\":\"7\",\"quantity\":1}]}");
    EXPECT_EQ(store->GetInt("Diamond"), 5);
}

TEST_F(PreferencesTest, SaveWritesOutAndTheStoreStaysUsable) {
    auto store = OpenStore();
    store->SetInt("Coin", 1);
    EXPECT_TRUE(store->Save());
    // Set after the Save and never saved explicitly, yet the second connection below must read 2
    // while this store is still open.
    store->SetInt("Coin", 2);
    EXPECT_EQ(store->GetInt("Coin"), 2);
    // A second connection (another process would see the same) reads the saved state.
    EXPECT_EQ(PreferencesStore::Open(DbPath())->GetInt("Coin"), 2);
}

TEST_F(PreferencesTest, ConcurrentWritersDoNotLoseValues) {
    auto store = OpenStore();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while threads are running. The store
        // can be captured by reference since the threads are joined before it goes away.
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 50; ++i) {
                // The thread number is part of the key, "t0_0" to "t3_49", so the 200 keys never
                // collide and any wrong value is the store's doing, not a race between writers of
                // one key.
                std::string key = engine::text::Concat({"t", std::to_string(t), "_", std::to_string(i)});
                store->SetInt(key, i);
                if (store->GetInt(key, -1) != i) ADD_FAILURE() << key;
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(store->GetInt(engine::text::Concat({"t", std::to_string(t), "_", std::to_string(i)}), -1), i);
}

TEST(PlayerPrefsTest, ForwardsToTheStoreInUse) {
    TempDir dir;
    auto store = PreferencesStore::Open(dir.Sub("player.db"));
    // Passes a raw pointer while the test keeps ownership, so the store must stay alive until
    // Use(nullptr) at the end.
    PlayerPrefs::Use(store.get());
    PlayerPrefs::SetInt("Coin", 10);
    PlayerPrefs::SetFloat("PlayerHealth", 1000.0f);
    PlayerPrefs::SetString("SelectedArmor", "301");
    EXPECT_EQ(store->GetInt("Coin"), 10);
    EXPECT_EQ(PlayerPrefs::GetFloat("PlayerHealth", 100.0f), 1000.0f);
    EXPECT_EQ(PlayerPrefs::GetString("SelectedArmor", "300"), "301");
    EXPECT_EQ(PlayerPrefs::GetInt("Diamond", 0), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("Coin"));
    PlayerPrefs::DeleteKey("Coin");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 1000), 1000);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("SelectedArmor"));
    // Detaches before the local store is destroyed; later calls would otherwise go through a
    // dangling pointer.
    PlayerPrefs::Use(nullptr);
}

TEST(PlayerPrefsTest, WithoutAStoreValuesLiveInMemoryWithOneWarning) {
    // Clears whatever an earlier test left in use, so this one does not depend on the order of
    // tests.
    PlayerPrefs::Use(nullptr);
    log::Capture capture;
    PlayerPrefs::SetInt("Coin", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 5);
    EXPECT_TRUE(PlayerPrefs::Active().inMemory());
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 1000), 1000);
    // Once per process: an earlier test may already have drawn it.
    std::size_t warnings = 0;
    // Matches on the text, so other warnings in the capture do not count.
    for (const auto& line : capture.Lines())
        if (line.text.find("no store in use") != std::string::npos) ++warnings;
    EXPECT_LE(warnings, 1u);
}

}  // namespace
}  // namespace engine
