// The first-person look on a rig built in code: the finger's drag turns the aim object.
#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "engine/input/WorldInput.h"
#include "engine/render/Screen.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"

namespace {

// Feeds finger input and a drag direction to the look component frame by frame and reads back its
// accumulated angles and the yaw of the aim object. Two things act together: the pointer's
// distance from where it was pressed decides whether a drag counts, and mouseDirection says how
// far to turn. The player is a global reference that TearDown clears.
class LookTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        input = &engine::AttachInput(world);
        engine::GameObject& heli = tw.Make("Helicopter");
        player = &heli.AddComponent<Controller::PlayerController>();
        player->isGunControl = true;
        engine::GameObject& rig = tw.Make("Rig");
        aim = &tw.Make("Aim", &rig);
        look = &rig.AddComponent<FPSController>();
        look->FPSmain = aim;
        tw.Frames(1);
    }
    void TearDown() override { Controller::PlayerController::player.reset(); }

    // Holds the finger down at FROM, then moves it to TO and drags for FRAMES frames.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        input->PointerDown(from);
        tw.Frames(1);
        input->PointerMove(to);
        // The pointer moves once, but the direction is written again before every frame, so each
        // one gets the same step to the right whatever the look did with the field in the frame
        // before.
        for (int i = 0; i < frames; ++i) {
            look->mouseDirection = {1.0f, 0.0f};
            tw.Frames(1);
        }
        input->PointerUp(to);
        tw.Frames(1);
    }
    float Yaw() const { return aim->transform().localRotation().eulerAngles().y; }

    engine::InputSystem* input = nullptr;
    Controller::PlayerController* player = nullptr;
    engine::GameObject* aim = nullptr;
    FPSController* look = nullptr;
};

TEST_F(LookTest, AFingerThatStaysWithinTenPixelsNeverTurnsTheView) {
    const float cx = engine::Screen::width() / 2.0f, cy = engine::Screen::height() / 2.0f;
    // Ten pixels on both axes are about 14.1 in a straight line, so a limit of ten on the straight
    // distance would fail here. The direction is fed in as usual, which leaves the small travel as
    // the only reason for standing still.
    Drag({cx, cy}, {cx + 10.0f, cy + 10.0f}, 20);
    EXPECT_FLOAT_EQ(look->rotationXtemp, 0.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);

    Drag({cx, cy}, {cx + 40.0f, cy}, 20);
    EXPECT_GT(look->rotationXtemp, 0.0f);
    EXPECT_GT(Yaw(), 1.0f) << "a real drag turns the aim object";
}

TEST_F(LookTest, TheShotKickRaisesTheLowerPitchLimitAndDecays) {
    const float cx = engine::Screen::width() / 2.0f, cy = engine::Screen::height() / 2.0f;
    look->rotationYtemp = -60.0f;
    look->stunY = 10.0f;
    input->PointerDown({cx, cy});
    tw.Frames(1);
    input->PointerMove({cx + 40.0f, cy});
    // With no drag direction, a rise in pitch can come only from the limit. Two frames of decay
    // leave 10 * 0.95 * 0.95 = 9.025, and -60 + 9.025 = -50.975 still clears the bound of -51.
    look->mouseDirection = {};
    tw.Frames(1);
    EXPECT_GT(look->rotationYtemp, -60.0f + 9.0f) << "the target's lower limit is raised by the kick";
    EXPECT_LT(look->stunY, 10.0f);
    EXPECT_GT(look->stunY, 8.0f) << "a twentieth a frame";
    input->PointerUp({cx + 40.0f, cy});
}

TEST_F(LookTest, NothingTurnsWhileThePlayerMayNotAim) {
    player->isGunControl = false;
    const float cx = engine::Screen::width() / 2.0f, cy = engine::Screen::height() / 2.0f;
    // The same drag turns the view in the first test, so the missing permission is all that stops
    // it.
    Drag({cx, cy}, {cx + 40.0f, cy}, 20);
    EXPECT_FLOAT_EQ(look->rotationXtemp, 0.0f);
}

}  // namespace
