// The same seed and the same input give the same run: a first start from a fresh data folder,
// the first three levels played by the pilot (through the victory popup and the map each time),
// done twice; the player's data, the settings store and the services log come out the same.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelList.h"
#include "common/pilot/LevelPilot.h"
#include "core/data/PlayerData.h"
#include "core/store/Hordex.h"
#include "core/store/HordexError.h"
#include "engine/platform/TempDir.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;
constexpr int kLevels = 3;
constexpr const char* kSettingsStore = "AppSettings";

struct RunRecord {
    std::string playerData;     // the preferences database, byte for byte, once closed
    // The settings store as saved (what the remote switches wrote; a first run may hold none),
    // key by key. Its file's bytes differ from save to save by design: each save is encrypted
    // with a fresh random salt and initialisation vector.
    std::string settingsStore;
    std::string servicesLog;    // services.jsonl
    long long frames = 0;
    int levelsWon = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The settings store read back from its file, one "key=value" line per entry in key order.
std::string SavedSettings() {
    std::ostringstream out;
    bool unreadable = false;
    auto store = Zendrix::Hordex::Hordex::PersistentPath(kSettingsStore,
                                                         [&](Zendrix::Hordex::HordexError) { unreadable = true; });
    if (!store || unreadable) return "(unreadable)";
    for (const auto& [key, value] : store->hashtable()) {
        out << key << '=';
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) out << "null";
                else out << v;
            },
            value);
        out << '\n';
    }
    return out.str();
}

RunRecord PlayThreeLevels(unsigned seed) {
    RunRecord record;
    engine::TempDir data("hoverfire-determinism");
    {
        GamePilot game(data.path());
        game.options.seed = seed;
        if (!game.Boot() || !game.PlayToGame(20 * kSecond)) return record;
        LevelPilot pilot(game);
        for (int level = 0; level < kLevels; ++level) {
            if (!pilot.PlayLevel(150 * kSecond).won) break;
            ++record.levelsWon;
            if (!pilot.OnToTheNextLevel(30 * kSecond)) break;
        }
        record.frames = game.frames();
        game.Quit();
        record.settingsStore = SavedSettings();
    }
    // The pilot is gone: the program has shut down and its files are closed.
    record.playerData = ReadFile(data.path() + "/preferences.db");

    record.servicesLog = ReadFile(data.path() + "/services.jsonl");
    return record;
}

// The first line where A and B differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB) return "none";
        if (la != lb || moreA != moreB) return "line " + std::to_string(n) + ":\n  " + la + "\n  " + lb;
    }
}

TEST(Determinism, TheSameSeedAndInputGiveTheSamePlayerDataSettingsAndServicesLog) {
    const RunRecord first = PlayThreeLevels(7);
    const RunRecord second = PlayThreeLevels(7);
    ASSERT_EQ(first.levelsWon, kLevels);
    ASSERT_EQ(second.levelsWon, kLevels);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_FALSE(first.playerData.empty());
    EXPECT_FALSE(first.servicesLog.empty());
    EXPECT_NE(first.settingsStore, "(unreadable)") << "the settings store opens again after the run";
    EXPECT_TRUE(first.playerData == second.playerData) << "the player's data differs";
    EXPECT_EQ(first.settingsStore, second.settingsStore);
    EXPECT_TRUE(first.servicesLog == second.servicesLog)
        << "the services log differs at " << FirstDifference(first.servicesLog, second.servicesLog);
}

}  // namespace
}  // namespace hf::test
