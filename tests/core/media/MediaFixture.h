#pragma once
// Shared set-up of the media tests: a stepped world, a fresh in-memory preferences store, the
// engine's audio types and the media types registered, silent output, an empty haptics history,
// and the media singletons forgotten, as a fresh process would have them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "core/media/AudioManager.h"
#include "core/media/LocalizationManager.h"
#include "core/media/MediaTypes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"
#include "engine/data/Registry.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"

namespace hftest {

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioOutput::ForceSilent(true);
        engine::RegisterAudioTypes(engine::Registry::Instance());
        Managers::RegisterMediaTypes(engine::Registry::Instance());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        Managers::AudioManager::ResetForTests();
        Managers::LocalizationManager::ResetForTests();
        engine::Haptics::ClearHistory();
    }
    void TearDown() override {
        Managers::AudioManager::ResetForTests();
        Managers::LocalizationManager::ResetForTests();
        engine::Haptics::ClearHistory();
    }
    ~MediaTest() override {
        // The world goes first: its objects may still read settings while they are destroyed.
        world_.reset();
        engine::PlayerPrefs::Use(nullptr);
    }

    engine::World& world() { return world_->world; }
    void Frames(int n) { world_->Frames(n); }

    // An audio manager on its own object. BANKS is its bank file ("" for none); it is set before
    // the manager's creation runs, so the file decides what the empty banks hold.
    Managers::AudioManager& MakeAudio(std::string banks = "") {
        engine::GameObject& go = world().CreateGameObject("AudioManager");
        go.SetActive(false);
        auto& audio = go.AddComponent<Managers::AudioManager>();
        audio.banks = std::move(banks);
        go.SetActive(true);
        return audio;
    }

    std::unique_ptr<hf::test::TestWorld> world_ = std::make_unique<hf::test::TestWorld>();

private:
    std::unique_ptr<engine::PreferencesStore> store_;
};

}  // namespace hftest
