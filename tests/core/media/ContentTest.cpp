// The authored media content: the game's string tables and the clip banks.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data/DataTypes.h"
#include "core/data/LeagueItem.h"
#include "core/media/AudioManager.h"
#include "core/media/ButtonAudio.h"
#include "core/media/LocalizationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "core/media/StringTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/JsonUtility.h"
#include "MediaFixture.h"

namespace {

class MediaContentTest : public hftest::MediaTest {};

TEST_F(MediaContentTest, TheGameTextsLoadCompleteInEveryLanguage) {
    engine::log::Capture capture;
    const Localization::StringTableSet set = Localization::StringTableSet::Load("Texts");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(set.languages().front(), "en");
    EXPECT_GE(set.languages().size(), 2u);

    std::set<std::string> keys;
    for (const std::string& language : set.languages()) {
        SCOPED_TRACE(language);
        const Localization::StringTable* table = set.Table(language);
        ASSERT_NE(table, nullptr);
        for (const Localization::SharedEntry& e : table->sharedEntries()) {
            keys.insert(e.key);
            const std::string* text = table->GetEntry(e.id);
            ASSERT_NE(text, nullptr) << e.key;
            EXPECT_FALSE(Localization::TrimWhiteSpace(*text).empty()) << e.key;
        }
    }
    // Keys are the English texts: unique, and already without surrounding white space.
    EXPECT_EQ(keys.size(), set.Table("en")->sharedEntries().size());
    for (const std::string& key : keys) EXPECT_EQ(Localization::TrimWhiteSpace(key), key);

    // Every key the game's code asks for, and every league's name.
    for (const char* key : {"Level", "Head Shot", "Best Distance : m", "Selected", "Loot", "No Thanks", "CONTINUE"})
        EXPECT_TRUE(keys.count(key)) << key;
    Datas::RegisterDataTypes(engine::Registry::Instance());
    const auto leagues = engine::Assets::LoadAll<Items::LeagueItem>("Leagues");
    EXPECT_FALSE(leagues.empty());
    for (const Items::LeagueItem* league : leagues) EXPECT_TRUE(keys.count(league->leagueName)) << league->leagueName;
}

TEST_F(MediaContentTest, TheBankFileNamesOnlyClipsThatExist) {
    std::string text, error;
    ASSERT_TRUE(engine::Content::ReadText("audio/banks.json", text, &error)) << error;
    Managers::AudioBanks banks;
    ASSERT_TRUE(engine::JsonUtility::FromJson(text, banks, &error)) << error;
    for (const auto* bank : {&banks._gameLevelSounds, &banks._assaultGameSounds, &banks._radioSounds,
                             &banks._buttonAudios, &banks._explosionAudios, &banks._ImpactShotAudios}) {
        EXPECT_FALSE(bank->empty());
        for (const engine::AudioClip* clip : *bank) {
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 0.0f) << clip->name;
        }
    }
    // The player picks radio clip 0 or 1 at random, and users of explosions play the first.
    EXPECT_GE(banks._radioSounds.size(), 2u);
    ASSERT_NE(banks._bulletFlySFX, nullptr);
}

// What a scene or template would author: every serialized field survives a trip through JSON,
// references to the manager's own sources included.
TEST_F(MediaContentTest, TheMediaComponentsRoundTripThroughJson) {
    Managers::AudioManager& original = MakeAudio("audio/banks.json");
    original.sound = 2;
    const std::string json = engine::JsonUtility::ToJson(original);

    Managers::AudioManager& copy = MakeAudio();
    copy._uiAudioSource = copy._gameSoundAudioSource;  // so the read has something to put right
    std::string error;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(json, copy, &error)) << error;
    EXPECT_EQ(copy._gameLevelSounds, original._gameLevelSounds);
    EXPECT_EQ(copy._buttonAudios, original._buttonAudios);
    EXPECT_EQ(copy._bulletFlySFX, original._bulletFlySFX);
    EXPECT_EQ(copy.banks, "audio/banks.json");
    EXPECT_EQ(copy.sound, 2);
    // Paths from the tree's root: the copy's own children of the same names.
    EXPECT_TRUE(copy._uiAudioSource == copy.transform().Find("UIAudio")->gameObject().GetComponent<engine::AudioSource>());

    engine::GameObject& go = world().CreateGameObject("Buttons");
    auto& button = go.AddComponent<Utilities::ButtonAudio>();
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"visionButton": true, "_button": null})", button, &error))
        << error;
    EXPECT_TRUE(button.visionButton);

    auto& localization = go.AddComponent<Managers::LocalizationManager>();
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"mtable": "Other", "language": "de"})", localization, &error))
        << error;
    EXPECT_EQ(localization.mtable, "Other");
    EXPECT_EQ(localization.language, "de");
}

}  // namespace
