#include "core/startup/GameBootstrap.h"

#include <utility>

#include "core/startup/GameTypes.h"
#include "core/startup/ProjectConstants.h"
#include "core/store/Encryptor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/input/WorldInput.h"
#include "engine/ui/EventSystem.h"

namespace Startup {

GameBootstrap::GameBootstrap(CommandLine options) : options_(std::move(options)) {}

GameBootstrap::~GameBootstrap() {
    if (prefs_) engine::PlayerPrefs::Use(nullptr);
}

bool GameBootstrap::Boot(engine::World& world) {
    world.MakeCurrent();
    if (!options_.dataDir.empty()) engine::Application::SetPersistentDataPath(options_.dataDir);
    dataDir_ = engine::Application::persistentDataPath();

    prefs_ = engine::PreferencesStore::Open(dataDir_ + "/" + kPreferencesFile);
    engine::PlayerPrefs::Use(prefs_.get());

    // Without the phrase the settings store reads as damaged and saves nothing; the error line is
    // the store's own, and the game still starts on the built-in settings.
    Zendrix::Hordex::Encryptor::LoadPassPhrase(engine::Content::Root());

    Managers::RegisterGameTypes(engine::Registry::Instance());
    if (options_.seed) engine::Random::InitState(*options_.seed);

    // The world's own input first: the event system routes this frame's presses only when the
    // input has latched them before it (systems run in the order added).
    engine::AttachInput(world);
    engine::ui::EventSystem::Install(world);
    engine::InstallSceneLoader(world);
    const std::string init = ProjectConstants::SceneNames::GetSceneName(ProjectConstants::SceneIDs::Init);
    world.LoadSceneNow(init);
    if (world.activeSceneName() != init || world.RootObjects().empty()) {
        engine::log::Error("[GameBootstrap]: the scene \"" + init + "\" did not load; the game cannot start.");
        return false;
    }
    return true;
}

}  // namespace Startup
