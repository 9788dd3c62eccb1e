// The game killed (SIGKILL) at random moments, a hundred times over one player's data folder:
// while it starts, plays, saves at the end of a level, and while purchases are bought and
// granted. After every kill the data folder must still be the player's:
//  - every preference committed before the kill is still there with its value (the test adds a
//    value of its own before each start, and every key the game had written stays);
//  - the preferences and the purchase ledger open without being set aside as damaged, and the
//    settings store opens with its table;
//  - after a restart, every paid purchase is granted exactly once: the diamonds the player has
//    are those of the finished purchases, none is left paid and not granted.
// Not in the default test run (label "crash"): ./scripts/test.sh --crash. HF_CRASH_SEED picks
// other random moments.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "RunningProgram.h"
#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/store/Encryptor.h"
#include "core/store/HordexPersistentPath.h"
#include "economy/purchases/IApController.h"
#include "economy/purchases/PurchaseGrantJournal.h"
#include "engine/data/Content.h"
#include "engine/platform/Database.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempDir.h"
#include "sdk/purchasing/Ledger.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hf::test::proof {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayKills = 70;
constexpr int kPurchaseKills = 30;
constexpr const char* kNoNetwork = "--sim-consent-reply=unreadable";
constexpr const char* kProduct = "diamonds_100";
constexpr int kProductDiamonds = 100;

std::uint32_t Seed() {
    const char* seed = std::getenv("HF_CRASH_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 16u;
}

// Files set aside as damaged ("preferences.db.corrupt-1", "purchases.db.corrupt-1", ...).
std::vector<std::string> SetAside(const std::string& data) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(entry.path().filename());
    return out;
}

// The keys stored in the preferences database FILE.
std::set<std::string> StoredKeys(const std::string& file) {
    std::set<std::string> keys;
    auto db = engine::Database::Open(file);
    if (!db) return keys;
    if (auto rows = db->Query("SELECT key FROM prefs"))
        for (const auto& row : *rows)
            if (!row.empty() && std::holds_alternative<std::string>(row[0])) keys.insert(std::get<std::string>(row[0]));
    return keys;
}

// Every key of KEYS in the preferences with its stored value, read the way the game reads them.
std::map<std::string, std::string> Snapshot(const engine::PreferencesStore& prefs, const std::set<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const std::string& key : keys) {
        const auto type = prefs.TypeOf(key);
        if (!type) continue;
        switch (*type) {
            case engine::PrefType::Int: out[key] = std::to_string(prefs.GetInt(key)); break;
            case engine::PrefType::Float: out[key] = std::to_string(prefs.GetFloat(key)); break;
            case engine::PrefType::String: out[key] = prefs.GetString(key); break;
        }
    }
    return out;
}

// The settings store's file opens with no damage report and holds a table.
void ExpectSettingsStoreOpens(const std::string& data) {
    const fs::path file = fs::path(data) / "AppSettings.hordex";
    if (!fs::exists(file)) return;  // killed before its first save
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Zendrix::Hordex::HordexPersistentPath store("AppSettings", Zendrix::Hordex::HordexLocation::PersistentPath);
    int errors = 0;
    store.AddErrorListener([&](Zendrix::Hordex::HordexError) { ++errors; });
    store.Load(bytes);
    EXPECT_EQ(errors, 0) << "the settings store of " << bytes.size() << " bytes does not open";
    EXPECT_FALSE(store.hashtable().empty());
}

// How many times the services log of DATA shows a level starting.
int LevelStarts(const std::string& data) {
    std::ifstream in(fs::path(data) / "services.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int starts = 0;
    for (std::size_t at = text.find("_Start\""); at != std::string::npos; at = text.find("_Start\"", at + 1)) ++starts;
    return starts;
}

class KillAnywhere : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* source = std::getenv("HF_SOURCE_DIR")) engine::Content::SetRoot(std::string(source) + "/content");
        ASSERT_TRUE(Zendrix::Hordex::Encryptor::LoadPassPhrase(engine::Content::Root()));
    }
    engine::TempDir temp{"hoverfire-kill"};
    std::mt19937 random{Seed()};
};

// The shipped program, killed at a random moment of its first seconds (start-up, the splash,
// level play, the end of a level and its saves), then checked and started again.
TEST_F(KillAnywhere, PlayAndSavesKeepEveryCommittedPreference) {
    const std::string data = temp.Sub("data");
    fs::create_directories(data);
    // Up to about two levels of play on this machine: start-up, the splash, play, the end of a level
    // with its saves, the defeat screens and the next start.
    std::uniform_int_distribution<int> waitMs(30, 7000);
    std::map<std::string, std::string> before;
    int killedInALevel = 0, killedAfterALevel = 0;
    for (int run = 0; run < kPlayKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        {
            auto prefs = engine::PreferencesStore::Open(data + "/preferences.db");
            prefs->SetInt("ProofMarker" + std::to_string(run), run);
        }
        before["ProofMarker" + std::to_string(run)] = std::to_string(run);

        const int startsBefore = LevelStarts(data);
        RunningProgram game({"--headless", "--data-dir", data, "--seed", std::to_string(run), kNoNetwork});
        ASSERT_TRUE(game.started());
        game.ReadFor(waitMs(random) / 1000.0);
        game.Signal(SIGKILL);
        const int status = game.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ended on its own\n" << game.output();
        // The services log is appended as the game goes: how far this run came.
        const int starts = LevelStarts(data) - startsBefore;
        if (starts >= 1) ++killedInALevel;
        if (starts >= 2) ++killedAfterALevel;
        EXPECT_TRUE(ErrorLines(game.output()).empty()) << game.output();

        ASSERT_TRUE(SetAside(data).empty()) << "a store was found damaged at this start\n" << game.output();
        auto prefs = engine::PreferencesStore::Open(data + "/preferences.db");
        ASSERT_FALSE(prefs->inMemory());
        const auto now = Snapshot(*prefs, StoredKeys(data + "/preferences.db"));
        for (const auto& [key, value] : before) {
            if (key == Controller::PurchaseGrantJournal::kIntentKey) continue;  // cleared once granted
            auto it = now.find(key);
            ASSERT_NE(it, now.end()) << "\"" << key << "\" was committed before the kill and is gone";
            // The game's own values may change from run to run; the test's own never do.
            if (key.rfind("ProofMarker", 0) == 0) {
                EXPECT_EQ(it->second, value) << key;
            }
        }
        before = now;
        ExpectSettingsStoreOpens(data);
    }
    EXPECT_GT(killedInALevel, kPlayKills / 4) << "kills while a level is played";
    EXPECT_GT(killedAfterALevel, kPlayKills / 10) << "kills after the end of a level and its saves";
    std::printf("[ kills    ] %d runs killed: %d in a level, %d after a level had ended\n", kPlayKills, killedInALevel,
                killedAfterALevel);

    // And the folder still makes a clean run.
    RunningProgram last({"--headless", "--frames", "600", "--data-dir", data, kNoNetwork});
    EXPECT_EQ(last.Wait(), 0) << last.output();
    EXPECT_TRUE(SetAside(data).empty());
}

// The diamonds the player holds, given what the ledger says was finished.
struct PurchaseState {
    int diamonds = 0;
    std::size_t finished = 0;
    std::size_t paid = 0;
    std::size_t started = 0;
};

// One start of the game over DATA (in this process, on the step driver), played until every
// purchase the store still owes has been delivered; what it then holds.
PurchaseState Restart(const std::string& data) {
    GamePilot pilot(data);
    PurchaseState s;
    if (!pilot.Boot() || !pilot.PlayToGame(30 * 60)) {
        ADD_FAILURE() << "the game does not start again";
        return s;
    }
    pilot.Frames(5 * 60);
    auto& ledger = Purchasing::Store::Of(*pilot.world).ledger();
    s.diamonds = Datas::PlayerData::Diamond();
    s.finished = ledger.InState(Purchasing::TransactionState::Finished).size();
    s.paid = ledger.InState(Purchasing::TransactionState::Paid).size();
    s.started = ledger.InState(Purchasing::TransactionState::Started).size();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Controller::PurchaseGrantJournal::kIntentKey));
    return s;
}

// The child: starts the game over DATA and buys the pack again and again until it is killed.
[[noreturn]] void BuyUntilKilled(const std::string& data) {
    GamePilot pilot(data);
    if (!pilot.Boot() || !pilot.PlayToGame(30 * 60)) ::_exit(3);
    for (int frame = 0;; ++frame) {
        if (frame % 45 == 0 && Controller::IApController::instance && Controller::IApController::instance->IsInitialized())
            Controller::IApController::instance->BuyProductID(kProduct);
        pilot.Step();
    }
}

// The game's own start-up in a child of this process (the pilot boots it as the program does),
// so purchases can be bought without a person: killed from outside at a random moment while
// buying (anywhere inside a frame, a grant's steps included), then started again.
TEST_F(KillAnywhere, PurchasesAreGrantedExactlyOnce) {
    const std::string data = temp.Sub("buyer");
    fs::create_directories(data);
    const int startDiamonds = Restart(data).diamonds;
    std::uniform_int_distribution<int> killAfterMs(100, 2500);
    std::size_t finishedSoFar = 0;
    int leftInTheMiddle = 0;
    for (int run = 0; run < kPurchaseKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyUntilKilled(data);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited with " << WEXITSTATUS(status);
        ASSERT_TRUE(SetAside(data).empty());
        {
            auto ledger = Purchasing::Ledger::Open(data + "/purchases.db");
            if (!ledger->InState(Purchasing::TransactionState::Started).empty() ||
                !ledger->InState(Purchasing::TransactionState::Paid).empty())
                ++leftInTheMiddle;
        }

        const PurchaseState s = Restart(data);
        EXPECT_EQ(s.paid, 0u) << "a paid purchase is still not granted";
        EXPECT_EQ(s.started, 0u);
        EXPECT_GE(s.finished, finishedSoFar) << "a finished purchase was lost from the ledger";
        EXPECT_EQ(s.diamonds, startDiamonds + kProductDiamonds * static_cast<int>(s.finished))
            << s.finished << " purchases finished";
        finishedSoFar = s.finished;
    }
    EXPECT_GT(finishedSoFar, static_cast<std::size_t>(kPurchaseKills)) << "the runs bought something";
    EXPECT_GT(leftInTheMiddle, 0) << "some kills came while a purchase was under way";
    std::printf("[ kills    ] %d runs killed while buying: %d left a purchase under way, %zu purchases finished\n",
                kPurchaseKills, leftInTheMiddle, finishedSoFar);
}

}  // namespace
}  // namespace hf::test::proof
