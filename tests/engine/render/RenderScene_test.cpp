// The render scene the window draws from: what is in it and what is left out, line renderers,
// outline switches, lights and the world's render settings.

#include <algorithm>
#include <vector>

#include "RenderTest.h"

namespace hf::test::render {
namespace {

using engine::Color;
using engine::CollectRenderScene;
using engine::RenderScene;
using engine::Vector3;

class RenderSceneTest : public RenderTest {};

// An outline stores indices into the scene's mesh list. This turns them into renderers, in the
// same order, and makes sense only with the scene the outline came from.
std::vector<const engine::MeshRenderer*> Covered(const RenderScene& scene, const engine::OutlineDraw& o) {
    std::vector<const engine::MeshRenderer*> out;
    for (int i : o.meshes) out.push_back(scene.meshes[static_cast<std::size_t>(i)].renderer);
    return out;
}

TEST_F(RenderSceneTest, OnlyWhatIsDrawnIsGathered) {
    engine::MeshRenderer& shown = MakeMesh("Shown", engine::PrimitiveType::Sphere, nullptr, {1, 2, 3});
    shown.gameObject().set_layer(8);
    shown.set_shadowCastingMode(engine::ShadowCastingMode::Off);
    engine::MeshRenderer& off = MakeMesh("Off");
    // From here on each object lacks one thing a draw needs: an enabled renderer, an active
    // object, a mesh, or a mesh filter.
    off.set_enabled(false);
    engine::MeshRenderer& hidden = MakeMesh("Hidden");
    hidden.gameObject().SetActive(false);
    engine::MeshRenderer& noMesh = MakeMesh("NoMesh");
    noMesh.GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    tw.Make("Bare").AddComponent<engine::MeshRenderer>();  // no filter at all

    const RenderScene scene = CollectRenderScene(world);
    // Fatal, since the checks below read the first entry.
    ASSERT_EQ(scene.meshes.size(), 1u);
    const engine::MeshDraw& d = scene.meshes[0];
    EXPECT_EQ(d.renderer, &shown);
    EXPECT_EQ(d.mesh, &engine::PrimitiveMeshes::Get(engine::PrimitiveType::Sphere));
    EXPECT_EQ(d.layer, 8);
    EXPECT_EQ(d.shadowCastingMode, engine::ShadowCastingMode::Off);
    EXPECT_EQ(d.localToWorld.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(d.bounds, shown.bounds());
    EXPECT_TRUE(scene.cameras.empty());
    EXPECT_TRUE(scene.particles.empty()) << "systems without live particles are left out";
}

TEST_F(RenderSceneTest, LinePointsInWorldSpaceWithWidthAndColourAlongTheLength) {
    engine::GameObject& holder = tw.Make("Trace");
    holder.transform().set_position({0, 10, 0});
    auto& line = holder.AddComponent<engine::LineRenderer>();
    // Set before the points, because SetPosition refuses an index outside the count and does not
    // grow the line.
    line.set_positionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {0, 0, 15});
    line.set_startWidth(0.2f);
    line.set_endWidth(0.0f);
    line.set_widthMultiplier(2.0f);
    line.set_startColor(Color::yellow);
    line.set_endColor(Color::red.WithAlpha(0));

    engine::log::Capture capture;
    // Valid indices are 0 and 1. Writing 2 and reading -1 log one error each; the read falls back
    // to zero and the count stays at 2.
    line.SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line.GetPosition(-1), Vector3::zero);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(line.positionCount(), 2);

    RenderScene scene = CollectRenderScene(world);
    ASSERT_EQ(scene.lines.size(), 1u);
    EXPECT_EQ(scene.lines[0].points, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 15}})) << "world space ignores the holder";
    // The gathered width includes the multiplier: 0.2 x 2 = 0.4 at the start, and halfway to the
    // zero end it is 0.2.
    EXPECT_FLOAT_EQ(scene.lines[0].startWidth, 0.4f);
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.2f);
    // Yellow and red both have full red, so that channel stays 1, while green, blue and alpha are
    // halfway to 0.
    EXPECT_EQ(line.ColorAt(0.5f), Color(1, 0.5f * Color::yellow.g, 0.5f * Color::yellow.b, 0.5f));
    // The box is padded by half the widest width, 0.2. Along z the half length of 7.5 grows to
    // 7.7.
    ExpectNear(line.bounds().extents, {0.2f, 0.2f, 7.7f}, 1e-5f, "box around the strip");

    line.set_useWorldSpace(false);
    // A scene is a snapshot, so it has to be gathered again after a change. The points now count
    // from the holder, which adds its height of 10.
    scene = CollectRenderScene(world);
    EXPECT_EQ(scene.lines[0].points, (std::vector<Vector3>{{0, 10, 0}, {0, 10, 15}}));
    line.set_positionCount(1);
    EXPECT_TRUE(CollectRenderScene(world).lines.empty()) << "one point is no line";
}

// The enemy's outline switches with first-person aiming; hit zones turn outlines of the object
// and its children off; the two kinds are drawn alike.
TEST_F(RenderSceneTest, OutlinesCoverTheDrawnMeshesOfTheirSubtreeWhileEnabled) {
    engine::GameObject& enemy = tw.Make("Enemy");
    // The tree is Enemy with Body and Gun below it, and Head below Body. Bystander stands outside,
    // so it is drawn but no outline may cover it.
    engine::MeshRenderer& body = MakeMesh("Body", engine::PrimitiveType::Capsule, &enemy);
    engine::MeshRenderer& head = MakeMesh("Head", engine::PrimitiveType::Sphere, &body.gameObject());
    engine::MeshRenderer& gun = MakeMesh("Gun", engine::PrimitiveType::Cube, &enemy);
    MakeMesh("Bystander");
    auto& outline = enemy.AddComponent<engine::OutlineFx>();
    outline.set_color(Color::red);
    auto& prop = head.gameObject().AddComponent<engine::Outline>();
    // A negative width is clamped to 0. The outline is gathered all the same, as the count of two
    // below shows.
    prop.set_width(-3);
    EXPECT_EQ(prop.width(), 0.0f);

    RenderScene scene = CollectRenderScene(world);
    ASSERT_EQ(scene.outlines.size(), 2u);
    EXPECT_EQ(scene.outlines[0].outline, &outline);
    EXPECT_EQ(scene.outlines[0].color, Color::red);
    // The comparison includes the order, and a mesh may belong to several outlines: the head is
    // covered by the enemy's and by its own.
    EXPECT_EQ(Covered(scene, scene.outlines[0]), (std::vector<const engine::MeshRenderer*>{&body, &head, &gun}));
    EXPECT_EQ(Covered(scene, scene.outlines[1]), (std::vector<const engine::MeshRenderer*>{&head}));
    EXPECT_STREQ(scene.outlines[1].outline->kind(), "Outline");

    // Two ways for a mesh to drop out: a disabled renderer loses its mesh only, while an inactive
    // object takes its outline component along.
    gun.set_enabled(false);
    head.gameObject().SetActive(false);
    scene = CollectRenderScene(world);
    ASSERT_EQ(scene.outlines.size(), 1u) << "the head's own outline went with it";
    EXPECT_EQ(Covered(scene, scene.outlines[0]), (std::vector<const engine::MeshRenderer*>{&body}));

    // Off and on again, as aiming opens and closes, with a new colour.
    outline.set_enabled(false);
    EXPECT_TRUE(CollectRenderScene(world).outlines.empty());
    outline.set_color(Color::white);
    outline.set_enabled(true);
    scene = CollectRenderScene(world);
    ASSERT_EQ(scene.outlines.size(), 1u);
    EXPECT_EQ(scene.outlines[0].color, Color::white);
    // The argument true includes inactive objects, which is needed because the head is still
    // inactive here.
    EXPECT_EQ(enemy.GetComponentsInChildren<engine::OutlineHighlight>(true).size(), 2u)
        << "both kinds answer to the common base";
}

TEST_F(RenderSceneTest, LightsAndTheMainLight) {
    // The return type is spelled out because a lambda would otherwise return the light by value,
    // and the changes below have to reach the component itself.
    auto light = [&](const char* name, engine::LightType type, float intensity) -> engine::Light& {
        auto& l = tw.Make(name).AddComponent<engine::Light>();
        l.set_type(type);
        l.set_intensity(intensity);
        return l;
    };
    light("Lamp", engine::LightType::Point, 5.0f);
    engine::Light& dim = light("Moon", engine::LightType::Directional, 0.25f);
    engine::Light& sun = light("Sun", engine::LightType::Directional, 1.2f);
    engine::Light& spot = light("KillCamSpot", engine::LightType::Spot, 2.0f);
    sun.transform().set_rotation(engine::Quaternion::Euler(50, 30, 0));
    // The disabled spot is left out of the scene, which leaves Lamp, Moon and Sun at indices 0, 1
    // and 2.
    spot.set_enabled(false);

    RenderScene scene = CollectRenderScene(world);
    ASSERT_EQ(scene.lights.size(), 3u);
    // The main light is an index into the scene's lights. Only directional ones compete, so the
    // Sun at 1.2 wins although the Lamp has 5.0.
    ASSERT_EQ(scene.environment.mainLight, 2);
    EXPECT_EQ(scene.lights[2].light, &sun);
    ExpectNear(scene.lights[2].direction, sun.transform().forward(), 1e-6f, "shines along forward");
    EXPECT_EQ(engine::Light::GetLights(engine::LightType::Directional), (std::vector<engine::Light*>{&dim, &sun}));

    // A light named in the settings goes before brightness: the Moon at 0.25 now beats the Sun at
    // 1.2.
    engine::RenderSettings::Of(world).sun = dim;
    EXPECT_EQ(CollectRenderScene(world).lights[static_cast<std::size_t>(CollectRenderScene(world).environment.mainLight)].light,
              &dim)
        << "the settings' sun wins while it is drawn";
    // Without the Moon the list is Lamp and Sun, so the Sun's index moves from 2 to 1.
    dim.set_enabled(false);
    EXPECT_EQ(CollectRenderScene(world).environment.mainLight, 1) << "then the brightest directional";
    sun.gameObject().SetActive(false);
    // The Lamp is still drawn, but a point light does not qualify, and -1 stands for no main
    // light.
    EXPECT_EQ(CollectRenderScene(world).environment.mainLight, -1);

    // The level's vision mode dims the light (a tween is as good as a set).
    engine::tween::Intensity(sun, 0.25f, 0.5f);
    sun.gameObject().SetActive(true);
    // Forty frames are about 0.67 s, enough for the half-second tween to reach its end value.
    tw.Frames(40);
    EXPECT_FLOAT_EQ(sun.intensity(), 0.25f);
}

TEST_F(RenderSceneTest, EnvironmentComesFromTheWorldsSettings) {
    // The file has to exist before Materials::Get asks for "Sky/Night"; the name is the path below
    // the materials folder without its extension.
    content.Write("materials/Sky/Night.json", R"({"shader": "Sky", "mainTexture": "Sky/Night"})");
    engine::RenderSettings& settings = engine::RenderSettings::Of(world);
    // Compares addresses: the current settings are the very object that belongs to the fixture's
    // world, not a copy.
    EXPECT_EQ(&engine::RenderSettings::Current(), &settings);
    EXPECT_EQ(settings.skybox(), nullptr);
    settings.set_skybox(engine::Materials::Get("Sky/Night"));
    settings.fog = true;
    settings.fogColor = Color::gray;

    RenderScene scene = CollectRenderScene(world);
    EXPECT_EQ(scene.environment.skybox, engine::Materials::Get("Sky/Night"));
    EXPECT_TRUE(scene.environment.fog);
    EXPECT_EQ(scene.environment.fogColor, Color::gray);

    // Another world has its own.
    engine::World other;
    // The skybox and fog set above must not show up here, since settings are kept for each world
    // apart.
    EXPECT_EQ(engine::RenderSettings::Of(other).skybox(), nullptr);
    EXPECT_FALSE(engine::RenderSettings::Of(other).fog);
}

TEST_F(RenderSceneTest, ParticlesAreGatheredInWorldSpace) {
    auto& ps = tw.Make("Blood").AddComponent<engine::ParticleSystem>();
    ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // With no speed and the Point shape, both particles sit exactly at the emitter, so the
    // gathered position must equal the object's.
    ps.startSpeed = 0.0f;
    ps.shape = engine::ParticleSystemShape::Point;
    ps.transform().set_position({4, 5, 6});
    ps.Emit(2);
    // Set after the particles were emitted: the layer is read from the object when the scene is
    // gathered.
    ps.gameObject().set_layer(3);
    const RenderScene scene = CollectRenderScene(world);
    ASSERT_EQ(scene.particles.size(), 1u);
    EXPECT_EQ(scene.particles[0].layer, 3);
    ASSERT_EQ(scene.particles[0].particles.size(), 2u);
    ExpectNear(scene.particles[0].particles[1].position, {4, 5, 6}, 1e-6f, "world position");
    EXPECT_FLOAT_EQ(scene.particles[0].particles[1].size, 1.0f);
}

}  // namespace
}  // namespace hf::test::render
