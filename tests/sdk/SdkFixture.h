#pragma once
// A test world with its SDK stand-ins, a fresh data folder and the content's services settings.
// Restart() ends the world and makes a new one on the same data folder: what a player sees when
// the game is closed and opened again.

#include <memory>
#include <optional>

#include "common/WorldFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"
#include "sdk/Services.h"

namespace hf::test {

class SdkWorld {
public:
    SdkWorld() {
        engine::Application::SetPersistentDataPath(dir.path());
        world.emplace();
    }
    ~SdkWorld() {
        world.reset();
        engine::Application::Reset();
    }

    sdk::Services& services() { return sdk::Services::Of(world->world); }
    engine::World& w() { return world->world; }
    void Frames(int n) { world->Frames(n); }
    void RunFor(float seconds) { world->world.RunFor(seconds); }
    std::string DataFile(std::string_view name) const { return engine::files::Combine(dir.path(), name); }
    // Keeps the wall clock's time across the restart, as a real clock would.
    void Restart(engine::TimeSpan closedFor = {}) {
        const engine::DateTime now = world->clock().UtcNow();
        world.reset();
        world.emplace();
        world->clock().Set(now + closedFor);
    }

    engine::TempDir dir{"hoverfire-sdk"};
    std::optional<TestWorld> world;
};

}  // namespace hf::test
