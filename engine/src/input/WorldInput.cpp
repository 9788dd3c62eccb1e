/*
 * Gives a World its own InputSystem, held in a service the world owns, and keeps the static Input
 * facade pointed at the system of the current world.
 */
#include "engine/input/WorldInput.h"

#include <memory>

#include "engine/core/World.h"

namespace engine {
namespace {

class WorldInput final : public WorldSystem {
public:
    explicit WorldInput(World& world) : world_(world) {}
    ~WorldInput() override {
        world_.RemoveSystem(this);
        // Only clears the facade if it still points here; another world may have become current
        // since.
        if (InputSystem::Active() == &input) InputSystem::SetActive(nullptr);
    }
    WorldInput(const WorldInput&) = delete;
    WorldInput& operator=(const WorldInput&) = delete;

    void OnMakeCurrent(World&) override { InputSystem::SetActive(&input); }
    void OnFrameBegin(World&) override { input.BeginFrame(); }

    InputSystem input;

private:
    World& world_;
};

}  // namespace

InputSystem& AttachInput(World& world) {
    if (auto* existing = world.GetService<WorldInput>()) return existing->input;
    WorldInput& wi = world.OwnService(std::make_unique<WorldInput>(world));
    world.AddSystem(&wi);
    // The world may have become current before this system was there to be told.
    if (World::CurrentOrNull() == &world) InputSystem::SetActive(&wi.input);
    return wi.input;
}

InputSystem* InputOf(const World& world) {
    auto* wi = world.GetService<WorldInput>();
    return wi ? &wi->input : nullptr;
}

}  // namespace engine
