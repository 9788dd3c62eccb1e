// Scene decorations: per-frame spinners and tanks, the game-time texture scroll, and the sky
// preview's buttons.
#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Graphic.h"
#include "gameplay/props/decorations/Click.h"
#include "gameplay/props/decorations/Rotator.h"
#include "gameplay/props/decorations/TankScript.h"
#include "gameplay/props/decorations/TextureScroll.h"

namespace {

using hf::test::TestWorld;

// Degrees turned about y over one second of frames at FPS, for a spinner of one degree a frame.
float TurnInOneSecond(int fps) {
    // The frame length is 1/fps, so running fps frames spans one second of game time: 60 frames of
    // 1/60 s, or 30 of 1/30 s.
    TestWorld tw(1.0f / static_cast<float>(fps));
    engine::GameObject& sign = tw.Make("Sign");
    sign.AddComponent<Rotator>().y = 1.0f;
    // This frame passes before the baseline is read, so the measured turn covers exactly fps
    // updates.
    tw.Frames(1);
    const engine::Quaternion before = sign.transform().rotation();
    tw.Frames(fps);
    return engine::Quaternion::Angle(before, sign.transform().rotation());
}

// One degree a frame makes 60 degrees in 60 frames and 30 in 30. Scaling the step by delta time
// would make the two results equal and fail here.
TEST(DecorationsTest, SpinnerTurnsPerFrameSoTwiceAsFastAtSixtyFramesAsAtThirty) {
    EXPECT_NEAR(TurnInOneSecond(60), 60.0f, 0.05f);
    EXPECT_NEAR(TurnInOneSecond(30), 30.0f, 0.05f);
}

TEST(DecorationsTest, TextureScrollFollowsGameTimeAndStandsStillWhilePaused) {
    TestWorld tw;
    engine::GameObject& river = tw.Make("River");
    auto& renderer = river.AddComponent<engine::MeshRenderer>();
    auto shared = engine::Material::Create();
    renderer.set_sharedMaterial(shared.get());
    river.AddComponent<TextureScroll>();
    tw.Frames(600);
    const float at10 = renderer.material()->mainTextureOffset().x;
    // 600 frames are ten seconds at sixty a second, so an offset of 5 means half a texture a
    // second.
    EXPECT_NEAR(at10, 5.0f, 0.05f);
    // The time scale is static, so it goes back to 1 before the test ends; otherwise later tests
    // would start paused.
    engine::Time::set_timeScale(0.0f);
    tw.Frames(120);
    engine::Time::set_timeScale(1.0f);
    EXPECT_FLOAT_EQ(renderer.material()->mainTextureOffset().x, at10);
    EXPECT_EQ(shared->mainTextureOffset().x, 0.0f);  // its own copy scrolls, not the shared one
}

TEST(DecorationsTest, TankFindsItsPartsByNameAndDrivesPerFrame) {
    TestWorld tw;
    engine::GameObject& tank = tw.Make("Tank");
    engine::GameObject& track = tw.Make("TrackLeft", &tank);
    auto& trackRenderer = track.AddComponent<engine::MeshRenderer>();
    auto shared = engine::Material::Create();
    trackRenderer.set_sharedMaterial(shared.get());
    tw.Make("Turret", &tank);
    engine::GameObject& wheel0 = tw.Make("Wheel0", &tank);
    tw.Make("Wheel1", &tank);
    // The hatch is the decoy: its name matches no part, so it must not end up among the wheels.
    tw.Make("Hatch", &tank);
    // The script is added once the children exist, because it looks them up by name.
    auto& script = tank.AddComponent<TankScript>();
    script.trackSpeed = 2.0f;
    tw.Frames(1);  // Start, then the first step
    EXPECT_EQ(script.track.get(), &track);
    ASSERT_TRUE(script.turret);
    EXPECT_EQ(script.turret->name(), "Turret");
    ASSERT_EQ(script.wheels.size(), 2u);

    // Nine more frames make ten steps, as the first frame already took one.
    tw.Frames(9);
    EXPECT_NEAR(tank.transform().position().z, 10 * TankScript::kStep, 1e-4f);
    // The offset starts at 1 and grows by a fixed step each frame; the track texture shows it
    // times trackSpeed, here 2.
    EXPECT_NEAR(script.offset, 1.0f + 10 * TankScript::kOffsetStep, 1e-4f);
    EXPECT_NEAR(trackRenderer.material()->mainTextureOffset().y, script.offset * 2.0f, 1e-4f);
    // Ten steps turn the wheel 60 degrees, which is 6 a frame.
    EXPECT_NEAR(wheel0.transform().localEulerAngles().x, 60.0f, 0.05f);
}

TEST(DecorationsTest, SkyPreviewButtonsIgnoreIndicesTheDesignDoesNotHold) {
    TestWorld tw;
    engine::GameObject& panel = tw.Make("SkyPreview");
    std::vector<engine::ui::Image*> buttons;
    for (int i = 0; i < 10; ++i) buttons.push_back(&tw.Make("Sky" + std::to_string(i), &panel).AddComponent<engine::ui::Image>());
    auto& click = panel.AddComponent<Click>();
    auto dusk = engine::Material::Create("Sky", "Dusk");
    click.skies = {dusk.get()};  // fewer skies than buttons
    tw.Frames(1);
    // The test never fills this list; the component gathers the ten button images itself by the
    // end of the first frame.
    ASSERT_EQ(click.images.size(), 10u);

    click.LightOff(9);
    EXPECT_FLOAT_EQ(buttons[9]->color.a, 0.5f);
    click.LightUp(9);
    EXPECT_FLOAT_EQ(buttons[9]->color.a, 1.0f);
    // One past the end and one below zero: both calls must return without touching the list.
    click.LightOff(10);
    click.LightOff(-1);

    engine::Material* before = engine::RenderSettings::Current().skybox();
    // Index 3 has a button but no sky, as the list holds one, so the skybox must stay as it was.
    click.SetSky(3);
    EXPECT_EQ(engine::RenderSettings::Current().skybox(), before);
    click.SetSky(0);
    EXPECT_EQ(engine::RenderSettings::Current().skybox(), dusk.get());
}

}  // namespace
