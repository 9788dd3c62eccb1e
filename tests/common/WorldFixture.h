#pragma once
// A world for tests: current, stepped by a StepDriver (1/60 s by default), with the default
// ManualWallClock, and probes writing to its call log. Destroying it clears Current.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Probe.h"
#include "engine/core/World.h"

namespace hf::test {

class TestWorld {
public:
    explicit TestWorld(float frameSeconds = 1.0f / 60.0f) {
        world.SetDriver(std::make_unique<engine::StepDriver>(frameSeconds));
        world.MakeCurrent();
        Probe::sink = &calls;
    }
    ~TestWorld() {
        if (Probe::sink == &calls) Probe::sink = nullptr;
        Probe::nextAwake = nullptr;
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::ManualWallClock& clock() { return *world.manualWallClock(); }
    void Frames(int n) { world.RunFrames(n); }

    engine::GameObject& Make(std::string name, engine::GameObject* parent = nullptr) {
        engine::GameObject& go = world.CreateGameObject(std::move(name));
        if (parent) go.transform().SetParent(&parent->transform(), false);
        return go;
    }
    // An object with a probe; its Awake and OnEnable have run (when active) on return.
    template <class P = Probe>
    P& MakeProbe(std::string name, engine::GameObject* parent = nullptr) {
        return Make(std::move(name), parent).AddComponent<P>();
    }

    // Declared first: destroyed last, after everything that may log into CALLS.
    CallLog calls;
    engine::World world;
};

// Base for gtest fixtures: `class MyTest : public WorldTest {};`.
class WorldTest : public ::testing::Test {
protected:
    TestWorld tw;
    engine::World& world = tw.world;
    CallLog& calls = tw.calls;
};

}  // namespace hf::test
