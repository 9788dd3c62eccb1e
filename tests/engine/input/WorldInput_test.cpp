// The world's own input system: latched at the start of each frame and active with its world.

#include <gtest/gtest.h>

#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/World.h"
#include "engine/input/WorldInput.h"

namespace hf::test {
namespace {

// Notes one entry per Update, so the vector's index is the frame number counted from the
// component's first Update.
struct PressReader : engine::Component {
    std::vector<bool> downs;
    void Update() override { downs.push_back(engine::Input::GetMouseButtonDown(0)); }
};

TEST(WorldInput, APressFedBetweenFramesIsDownForExactlyTheNextFrame) {
    TestWorld tw;
    engine::InputSystem& input = engine::AttachInput(tw.world);
    // Addresses are compared: a second attach must hand back the existing system, or events fed
    // through the first reference would be lost.
    EXPECT_EQ(&engine::AttachInput(tw.world), &input) << "attaching twice gives the same system";
    EXPECT_EQ(engine::InputOf(tw.world), &input);
    auto& reader = tw.world.CreateGameObject("Reader").AddComponent<PressReader>();

    tw.Frames(1);
    input.PointerDown({100, 100});
    input.PointerUp({100, 100});
    tw.Frames(3);

    // The first entry is the frame before the press. The release came in the same gap but waits a
    // frame, so the press is still seen once.
    EXPECT_EQ(reader.downs, (std::vector<bool>{false, true, false, false}));
}

TEST(WorldInput, MakingAnotherWorldCurrentSwitchesTheActiveInput) {
    engine::World a;
    engine::World b;
    engine::InputSystem& inA = engine::AttachInput(a);
    engine::InputSystem& inB = engine::AttachInput(b);
    // World b was attached last, so checking a first shows that MakeCurrent itself selects the
    // input, whatever the attach order.
    a.MakeCurrent();
    EXPECT_EQ(engine::InputSystem::Active(), &inA);
    b.MakeCurrent();
    EXPECT_EQ(engine::InputSystem::Active(), &inB);
}

}  // namespace
}  // namespace hf::test
