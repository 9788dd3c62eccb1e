// The localization manager and its string tables: lookups and their fallbacks, what callers do
// with the answers, language changes, and tables loaded from broken files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/media/LocalizationManager.h"
#include "core/media/StringTable.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Content.h"
#include "engine/platform/TempDir.h"
#include "MediaFixture.h"

namespace {

using Localization::StringTable;
using Localization::StringTableSet;
using Localization::TrimWhiteSpace;
using Managers::LocalizationManager;

// A small set: a shared key with white space around it, a text with white space, two entries with
// the same key, and a key only English has a text for.
constexpr const char* kSet = R"({
  "languages": ["en", "de"],
  "shared": [
    {"id": 1, "key": "Level"},
    {"id": 2, "key": "  Head Shot\t"},
    {"id": 3, "key": "Best Distance : m"},
    {"id": 4, "key": "Loot"},
    {"id": 5, "key": "Loot"},
    {"id": 6, "key": "Only English"}
  ]
})";
constexpr const char* kEnglish = R"({"language": "en", "texts": {
  "1": "Level", "2": "Head Shot", "3": " Best Distance ", "4": "Loot", "5": "Second Loot", "6": "Only English"}})";
constexpr const char* kGerman = R"({"language": "de", "texts": {
  "1": "Level", "2": "Kopfschuss", "3": "Beste Distanz ", "4": "Beute", "5": "Zweite Beute"}})";

class LocalizationTest : public hftest::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        previousRoot_ = engine::Content::Root();
        Write("strings/Fixture.json", kSet);
        Write("strings/Fixture.en.json", kEnglish);
        Write("strings/Fixture.de.json", kGerman);
        engine::Content::SetRoot(dir_.path());
    }
    void TearDown() override {
        engine::Content::SetRoot(previousRoot_);
        MediaTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = dir_.Sub(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    LocalizationManager& Manager(const std::string& language = "") {
        engine::GameObject& go = world().CreateGameObject("LocalizationManager");
        auto& manager = go.AddComponent<LocalizationManager>();
        manager.mtable = "Fixture";
        manager.language = language;
        return manager;
    }

    engine::TempDir dir_{"media-strings"};

private:
    std::string previousRoot_;
};

TEST_F(LocalizationTest, LookupsAndTheirFallbacks) {
    LocalizationManager& manager = Manager("de");
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Level", "Level"},
        {"Head Shot", "Kopfschuss"},            // the shared key is trimmed before it is compared
        {"Best Distance : m", "Beste Distanz"},  // the text is trimmed too
        {"Loot", "Beute"},                       // of two equal keys the first counts
        {"Only English", "Only English"},        // no German text: the key's shared text
        {" Head Shot", " "},                     // the asked key's own white space stays
        {"head shot", " "},                      // letter case matters
        {"Nowhere", " "},                        // no shared entry at all
        {"", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(manager.GetLocalizationString(c.key), c.text);
    }
}

// A text the language lacks is reported once; a key no shared entry has, at every lookup.
TEST_F(LocalizationTest, FallbacksAreLogged) {
    LocalizationManager& manager = Manager("de");
    engine::log::Capture capture;
    for (int i = 0; i < 3; ++i) {
        manager.GetLocalizationString("Only English");
        manager.GetLocalizationString("Nowhere");
        manager.GetLocalizationString("Level");
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 4u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'de' has no text for \"Only English\""));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no entry with the key \"Nowhere\""));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// What the game's callers do with the answers: the level caption formats it with the number, the
// victory popup trims it and appends the distance. None of them may break on a fallback.
TEST_F(LocalizationTest, CallersThatTrimAndFormatGetUsableTexts) {
    LocalizationManager& manager = Manager("de");
    const auto levelText = [&](const char* key, int level) {
        return engine::Format("{0} {1}", manager.GetLocalizationString(key), level);
    };
    const auto bestDistance = [&](const char* key, float distance) {
        return TrimWhiteSpace(manager.GetLocalizationString(key)) + " : " + engine::Format("{0:F2}", distance) + " m";
    };
    EXPECT_EQ(levelText("Level", 12), "Level 12");
    EXPECT_EQ(levelText("Nowhere", 12), "  12");
    EXPECT_EQ(bestDistance("Best Distance : m", 123.456f), "Beste Distanz : 123.46 m");
    EXPECT_EQ(bestDistance("Only English", 5.0f), "Only English : 5.00 m");
    EXPECT_EQ(bestDistance("Nowhere", 5.0f), " : 5.00 m");
}

TEST_F(LocalizationTest, TheOverloadWithATableLeavesAMissingKeyToItsCaller) {
    LocalizationManager& manager = Manager("de");
    const StringTable* table = manager.CurrentTable();
    ASSERT_NE(table, nullptr);
    engine::log::Capture capture;
    EXPECT_EQ(manager.GetLocalizationString(*table, "Nowhere"), std::nullopt);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(manager.GetLocalizationString(*table, "Head Shot"), "Kopfschuss");
    EXPECT_EQ(manager.GetLocalizationString(*table, "Only English"), "Only English");
}

TEST_F(LocalizationTest, ChangingTheLanguageRaisesTheTableChange) {
    LocalizationManager& manager = Manager();
    EXPECT_EQ(manager.CurrentLanguage(), "en");  // the set's first language
    EXPECT_EQ(manager.Languages(), (std::vector<std::string>{"en", "de"}));
    std::vector<std::string> changes;
    std::string shown = manager.GetLocalizationString("Head Shot");
    manager.TableChanged += [&](const StringTable& table) {
        changes.push_back(table.language());
        shown = manager.GetLocalizationString("Head Shot");
    };

    EXPECT_TRUE(manager.SetLanguage("de"));
    EXPECT_EQ(shown, "Kopfschuss");
    EXPECT_TRUE(manager.SetLanguage("de"));  // no change, no event
    engine::log::Capture capture;
    EXPECT_FALSE(manager.SetLanguage("fr"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no language 'fr'"));
    EXPECT_EQ(manager.CurrentLanguage(), "de");
    EXPECT_TRUE(manager.SetLanguage("en"));
    EXPECT_EQ(shown, "Head Shot");
    EXPECT_EQ(changes, (std::vector<std::string>{"de", "en"}));
}

TEST_F(LocalizationTest, ReloadReadsTheFilesAgainAndKeepsTheLanguage) {
    LocalizationManager& manager = Manager("de");
    EXPECT_EQ(manager.GetLocalizationString("Loot"), "Beute");
    Write("strings/Fixture.de.json", R"({"language": "de", "texts": {"4": "Schatz"}})");
    int changes = 0;
    manager.TableChanged += [&](const StringTable& table) {
        ++changes;
        EXPECT_EQ(table.language(), "de");
    };
    manager.Reload();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.GetLocalizationString("Loot"), "Schatz");
    EXPECT_EQ(manager.GetLocalizationString("Level"), "Level");  // now a fallback to the key
}

TEST_F(LocalizationTest, AStartLanguageTheSetLacksFallsBackToTheFirst) {
    engine::log::Capture capture;
    LocalizationManager& manager = Manager("fr");
    EXPECT_EQ(manager.CurrentLanguage(), "en");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no language 'fr'; using 'en'"));
}

TEST_F(LocalizationTest, AMissingSetAnswersASpaceForEveryKey) {
    LocalizationManager& manager = Manager();
    manager.mtable = "NoSuchSet";
    engine::log::Capture capture;
    EXPECT_EQ(manager.CurrentTable(), nullptr);
    EXPECT_EQ(manager.CurrentLanguage(), "");
    EXPECT_EQ(manager.GetLocalizationString("Level"), " ");
    EXPECT_EQ(manager.GetLocalizationString("Level"), " ");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "strings/NoSuchSet.json"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no string table 'NoSuchSet'"));
}

class StringTableSetTest : public hftest::MediaTest {};

// Broken files: every problem is a warning, and what remains still answers lookups.
TEST_F(StringTableSetTest, BrokenFilesLeaveUsableTables) {
    struct Case {
        const char* name;
        const char* set;
        std::map<std::string, std::string> languages;
        const char* key;
        std::optional<std::string> text;  // nothing: the set has no "en" table at all
        const char* warning;
        int textCount = -1;  // when set: the texts the table kept
    };
    const std::string en = R"({"language": "en", "texts": {"1": "One", "2": "Two"}})";
    const std::string twoKeys = R"({"languages": ["en"], "shared": [{"id": 1, "key": "A"}, {"id": 2, "key": "B"}]})";
    const Case cases[] = {
        {"malformed set", "{\"languages\": [\"en\"", {{"en", en}}, "A", std::nullopt, "malformed JSON"},
        {"no language", R"({"languages": [], "shared": [{"id": 1, "key": "A"}]})", {}, "A", std::nullopt,
         "lists no language"},
        {"wrong member type", R"({"languages": "en"})", {}, "A", std::nullopt, "languages"},
        {"language file missing", twoKeys.c_str(), {}, "B", "B", "Fixture.en.json: missing"},
        {"language file malformed", twoKeys.c_str(), {{"en", "{\"texts\": {\"1\": 1}}"}}, "A", "A", "Fixture.en"},
        {"repeated id", R"({"languages": ["en"], "shared": [{"id": 1, "key": "A"}, {"id": 1, "key": "B"}]})",
         {{"en", en}}, "B", "", "repeats the id 1"},
        {"entry without a key", R"({"languages": ["en"], "shared": [{"id": 2, "key": " "}, {"id": 1, "key": "A"}]})",
         {{"en", en}}, "A", "One", "has no key"},
        {"text for an unknown id", R"({"languages": ["en"], "shared": [{"id": 1, "key": "A"}]})",
         {{"en", R"({"language": "en", "texts": {"1": "One", "9": "Nine"}})"}}, "A", "One", "id 9", 1},
        {"file naming another language", twoKeys.c_str(), {{"en", R"({"language": "de", "texts": {"1": "Eins"}})"}},
         "A", "Eins", "names the language 'de'"},
        {"language listed twice", R"({"languages": ["en", "en"], "shared": [{"id": 1, "key": "A"}]})",
         {{"en", en}}, "A", "One", "listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::log::Capture capture;
        const StringTableSet set = StringTableSet::FromJson("Fixture", c.set, c.languages);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
        const StringTable* table = set.Table("en");
        if (!c.text) {
            EXPECT_EQ(table, nullptr);
            EXPECT_TRUE(set.empty());
            continue;
        }
        ASSERT_NE(table, nullptr);
        const Localization::SharedEntry* entry = table->FindSharedEntry(c.key);
        if (c.text->empty()) {
            EXPECT_EQ(entry, nullptr);  // the skipped entry cannot be found
            continue;
        }
        ASSERT_NE(entry, nullptr);
        const std::string* text = table->GetEntry(entry->id);
        EXPECT_EQ(text ? *text : entry->key, *c.text);
        if (c.textCount >= 0) {
            EXPECT_EQ(table->textCount(), static_cast<std::size_t>(c.textCount));
        }
    }
}

TEST_F(StringTableSetTest, TrimRemovesUnicodeWhiteSpaceOnlyAtTheEnds) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  Level  ", "Level"},
        {"\t\r\n Head Shot \v\f", "Head Shot"},
        {"\xC2\xA0Level\xE3\x80\x80", "Level"},           // no-break space, ideographic space
        {"\xE2\x80\x83" "Beute\xE2\x80\xA8", "Beute"},       // em space, line separator
        {"Best Distance : m", "Best Distance : m"},        // inner spaces stay
        {" Bot\xC3\xADn ", "Bot\xC3\xADn"},                // a letter outside ASCII at the end stays
        {"", ""},
        {" \xC2\xA0 ", ""},
        {"\xFF Level", "\xFF Level"},                      // malformed bytes are not white space
        {"Level \xC2", "Level \xC2"},                      // a cut sequence at the end stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TrimWhiteSpace(c.in), c.out);
    }
}

}  // namespace
