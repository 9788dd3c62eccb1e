// Loading the switches from the settings store at start-up, and saving the store when the
// application goes to the background or quits.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/startup/AppManager.h"
#include "core/startup/AppManagerFixture.h"
#include "core/startup/AppSettings.h"
#include "core/store/Hordex.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace appstate_test {
namespace {

using Utilities::AppSettings;
using Zendrix::Hordex::Hordex;
using Zendrix::Hordex::HordexError;
using Field = std::variant<bool*, std::string*>;
using Setting = std::variant<bool, std::string>;

// Every switch as the published store knows it: key, field, built-in default, and another value
// of the same type.
struct SwitchCase {
    const char* key;
    // Points at the live static, so every list built by AllSwitches reads and writes the same
    // switches. The pointer type also selects which alternative of Setting is used.
    Field field;
    // Must hold the alternative that matches the field, as must the other value: Write takes it
    // out with std::get, which throws on a mismatch.
    Setting builtIn;
    Setting other;
};

std::vector<SwitchCase> AllSwitches() {
    // Two switches, latestVersion and MediationTestUsers, default to the running version, so it is
    // asked for at each call rather than fixed in the table.
    const std::string version = engine::Application::version();
    // Wraps literals in std::string explicitly, because a bare const char* can also convert to
    // bool and might pick the wrong alternative.
    auto text = [](const char* s) { return Setting(std::string(s)); };
    return {
        {"Banner_Ads_Enabled", &AppSettings::BannerAdEnabled, true, false},
        {"Rewarded_Ads_Enabled", &AppSettings::RewardedAdEnabled, true, false},
        {"Interstitial_Ads_Enabled", &AppSettings::InterstitialAdEnabled, true, false},
        {"Purchase_Enabled", &AppSettings::PurchaseEnabled, true, false},
        {"localNotificationsEnabled", &AppSettings::LocalNotificationsEnabled, true, false},
        {"localNotification0", &AppSettings::LocalNotification0,
         text("Hurry!, The animals are wainting! Tap to hunt!"), text("Title 0, body 0")},
        {"localNotification1", &AppSettings::LocalNotification1,
         text("Hurry!, New ammunition is here! Try it out!"), text("Title 1, body 1")},
        {"localNotification2", &AppSettings::LocalNotification2,
         text("Hurry!, A big hunting is about to start! Tap to start!"), text("Title 2, body 2")},
        {"localNotification3", &AppSettings::LocalNotification3,
         text("Hey Hunter!, Your targets await you! Tap to join the hunting!"), text("Title 3, body 3")},
        {"localNotification4", &AppSettings::LocalNotification4,
         text("The head hunter event begins!, Come to the Headshot competition."), text("Title 4, body 4")},
        {"localNotification5", &AppSettings::LocalNotification5,
         text("Don't miss your daily bonus!, Claim it now!"), text("Title 5, body 5")},
        {"localNotification6", &AppSettings::LocalNotification6,
         text("Time to hunt animals!, What are you waiting for ? Play now"), text("Title 6, body 6")},
        {"localNotification7", &AppSettings::LocalNotification7,
         text("Animals are waiting!, Only 2 hours left to the end of the hunting season! Go hunting!"),
         text("Title 7, body 7")},
        {"latestVersion", &AppSettings::LatestVersion, version, text("99.0.0")},
        {"MediationTestUsers", &AppSettings::MediationTestUsers, version,
         text(R"({"MedTester":[{"Id":"abc","Enabled":true}]})")},
        {"forceUpdate", &AppSettings::ForceUpdate, false, true},
        {"rankPopupState", &AppSettings::RankPopupState, true, false},
        {"ShowCommanderPopup", &AppSettings::ShowCommanderPopup, true, false},
        {"AnniversaryMapButton", &AppSettings::AnniversaryMapButton, true, false},
        {"InGameBrandAndroid", &AppSettings::InGameBrandAndroid, true, false},
        {"InGameBrandIos", &AppSettings::InGameBrandIos, true, false},
        {"NoAdsCrossPromoControl", &AppSettings::NoAdsCrossPromoControl, true, false},
    };
}

// Copies the current value out, so a Setting taken earlier does not follow later changes of the
// switch.
Setting Read(const Field& field) {
    return std::visit([](auto* f) { return Setting(*f); }, field);
}

// The pointer's target type names the alternative to fetch: a bool* takes the bool, a std::string*
// the text.
void Write(const Field& field, const Setting& value) {
    std::visit([&](auto* f) { *f = std::get<std::remove_pointer_t<decltype(f)>>(value); }, field);
}

// Unpacks the variant so that the store receives a plain bool or string and records the entry
// under that type.
void Put(Hordex& store, const std::string& key, const Setting& value) {
    std::visit([&](const auto& v) { store.Set(key, v); }, value);
}

// Text is quoted so that a failure message tells the string "true" from the bool true.
std::string Show(const Setting& s) {
    if (const bool* b = std::get_if<bool>(&s)) return *b ? "true" : "false";
    return '"' + std::get<std::string>(s) + '"';
}

class AppSettingsTest : public AppManagerTest {
protected:
    // The base resets the application state and points the data path at this test's own folder
    // before AllSwitches asks for the version.
    void SetUp() override {
        AppManagerTest::SetUp();
        // Every switch away from its default first, so a default seen afterwards was put there
        // by Initialize and not left over from process start or an earlier test.
        for (const SwitchCase& c : AllSwitches()) Write(c.field, c.other);
    }

    // Writes "AppSettings.hordex" holding ENTRIES through the store's own file format.
    void WriteStore(const std::vector<std::pair<std::string, Hordex::Value>>& entries) {
        // The path resolves inside the test's data folder, to the same file StorePath names and
        // the manager opens. An ASSERT in this helper returns only from the helper; the calling
        // test carries on with the failure recorded.
        auto store = Hordex::PersistentPath("AppSettings", nullptr);
        for (const auto& [key, value] : entries) store->Set(key, value);
        ASSERT_TRUE(store->Save());
    }
    // Serves lists built from SwitchCase values; the overload above takes raw store values, which
    // can also be of types no switch has, such as integers.
    void WriteStore(const std::vector<std::pair<std::string, Setting>>& entries) {
        auto store = Hordex::PersistentPath("AppSettings", nullptr);
        for (const auto& [key, value] : entries) Put(*store, key, value);
        ASSERT_TRUE(store->Save());
    }
    // The table now in the file, opened afresh; errors go to ERRORS.
    Hordex::Table StoredTable(std::vector<HordexError>* errors = nullptr) {
        // A new store object reads the file itself, so the result shows what was saved and not
        // what the manager holds in memory. The table is returned by value and outlives the store.
        // ERRORS may be null, and then errors are dropped.
        auto store = Hordex::PersistentPath("AppSettings", [errors](HordexError e) {
            if (errors) errors->push_back(e);
        });
        return store->hashtable();
    }

    // KEYS lists the switches to leave out because the test stored them. The check means something
    // only after Initialize, since SetUp moved every switch off its default.
    void ExpectEveryDefaultExcept(const std::vector<std::string>& keys = {}) {
        for (const SwitchCase& c : AllSwitches()) {
            if (std::find(keys.begin(), keys.end(), c.key) != keys.end()) continue;
            EXPECT_EQ(Read(c.field), c.builtIn) << c.key << " holds " << Show(Read(c.field));
        }
    }
};

TEST_F(AppSettingsTest, AFreshInstallHoldsEveryBuiltInDefaultAndWritesNothingYet) {
    Manager().Initialize();

    ExpectEveryDefaultExcept();
    ASSERT_NE(Managers::AppManager::Config(), nullptr);
    // The defaults live in the AppSettings fields only; they are not entered into the store's
    // table.
    EXPECT_TRUE(Managers::AppManager::Config()->hashtable().empty());
    EXPECT_TRUE(log_.Contains("No save file found"));
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning) + log_.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(engine::files::Exists(StorePath())) << "opening alone writes nothing";
}

TEST_F(AppSettingsTest, EveryStoredSwitchIsReadBackUnderItsKeyAndKeptByTheNextSave) {
    std::vector<std::pair<std::string, Setting>> entries;
    for (const SwitchCase& c : AllSwitches()) entries.emplace_back(c.key, c.other);
    WriteStore(entries);
    // Taken before the manager opens the file, as the reference for the comparison after the
    // pause. Tables are compared, not file bytes.
    const Hordex::Table written = StoredTable();

    Manager().Initialize();
    for (const SwitchCase& c : AllSwitches()) EXPECT_EQ(Read(c.field), c.other) << c.key;

    world.NotifyApplicationPause(true);
    EXPECT_EQ(StoredTable(), written) << "the save on pause writes back what was loaded";
}

TEST_F(AppSettingsTest, AForcedNewerVersionIsReadWhileAbsentKeysKeepTheirDefaults) {
    // The vector type is spelled out because a bare braced list could match either WriteStore
    // overload.
    WriteStore(std::vector<std::pair<std::string, Setting>>{{"forceUpdate", true},
                                                            {"latestVersion", std::string("2.5.1")}});

    Manager().Initialize();

    EXPECT_TRUE(AppSettings::ForceUpdate);
    EXPECT_EQ(AppSettings::LatestVersion, "2.5.1");
    ExpectEveryDefaultExcept({"forceUpdate", "latestVersion"});
}

// Values are not converted between types, and the stored ones are picked so that a conversion
// would show. An integer 0 for Banner_Ads_Enabled would turn true into false, 1 for forceUpdate
// would turn false into true, and the text "false" for rankPopupState would turn true into false;
// all three must keep their defaults.
TEST_F(AppSettingsTest, AValueOfAnotherTypeKeepsTheDefaultIsLoggedAndTheRestStillReads) {
    // Mismatches spread over the table; the last switch is stored correctly to show that reading
    // goes on after them.
    const std::vector<std::pair<std::string, Hordex::Value>> mismatched = {
        {"Banner_Ads_Enabled", std::int32_t{0}},
        {"forceUpdate", std::int32_t{1}},
        {"localNotification3", std::int32_t{7}},
        {"latestVersion", true},
        {"rankPopupState", std::string("false")},
    };
    // A copy, so that mismatched keeps just the bad entries for the warning check and the correct
    // one added next is not expected to be reported.
    auto entries = mismatched;
    entries.emplace_back("NoAdsCrossPromoControl", false);
    WriteStore(entries);

    Manager().Initialize();

    EXPECT_FALSE(AppSettings::NoAdsCrossPromoControl);
    ExpectEveryDefaultExcept({"NoAdsCrossPromoControl"});
    for (const auto& [key, value] : mismatched) {
        // One line must meet all three conditions: warning level, the manager's name, and the key
        // in single quotes. The quotes keep a key from matching as part of a longer word.
        bool named = false;
        for (const auto& line : log_.Lines())
            named = named || (line.level == engine::LogLevel::Warning &&
                              line.text.find("AppManager") != std::string::npos &&
                              line.text.find("'" + key + "'") != std::string::npos);
        EXPECT_TRUE(named) << "no warning of the manager names " << key;
    }
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AppSettingsTest, ACorruptFileGivesDefaultsOneErrorReportAndIsReplacedAtTheNextSave) {
    // The fixed seed yields the same 160 bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<std::uint8_t> damaged(160);
    for (auto& b : damaged) b = static_cast<std::uint8_t>(rng());
    ASSERT_TRUE(engine::files::WriteAllBytesAtomic(StorePath(), damaged));

    Manager().Initialize();

    ExpectEveryDefaultExcept();
    EXPECT_EQ(ErrorReports("CorruptedFile"), 1u);
    EXPECT_EQ(engine::files::ReadAllBytes(StorePath()), damaged) << "opening leaves the damaged file alone";

    // The table stayed empty after the failed load, so this save writes an empty but well-formed
    // store over the damaged bytes.
    world.NotifyApplicationPause(true);
    std::vector<HordexError> errors;
    EXPECT_TRUE(StoredTable(&errors).empty());
    EXPECT_TRUE(errors.empty()) << "the save replaced the damaged file with a readable one";
}

TEST_F(AppSettingsTest, TheStoreIsSavedWhenTheAppGoesToTheBackgroundOrQuitsNotOnResume) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing and receive
        // the world as an argument.
        void (*notify)(engine::World&);
        bool saves;
    };
    const Case cases[] = {
        {"resume", [](engine::World& w) { w.NotifyApplicationPause(false); }, false},
        {"focus change", [](engine::World& w) { w.NotifyApplicationFocus(false); }, false},
        {"pause", [](engine::World& w) { w.NotifyApplicationPause(true); }, true},
        {"quit", [](engine::World& w) { w.NotifyApplicationQuit(); }, true},
    };
    Manager().Initialize();
    for (const Case& c : cases) {
        // Removing the file before each notification ties its existence afterwards to that one
        // event. Without this, the file saved on pause would still be there for quit. In the first
        // case there is nothing to delete, as Initialize writes no file.
        engine::files::Delete(StorePath());
        c.notify(world);
        EXPECT_EQ(engine::files::Exists(StorePath()), c.saves) << c.what;
    }
    // The file read here is the one written on quit, the last case, because the pause's file was
    // deleted before it.
    std::vector<HordexError> errors;
    EXPECT_TRUE(StoredTable(&errors).empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace appstate_test
