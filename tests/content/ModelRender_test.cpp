// Every model template drawn in a real window: each one shows (it covers part of the picture), and
// none draws the magenta-and-black picture the renderer uses for a texture that is not there.
// The environments are drawn over a small street of models, one picture per vision mode.
//
// With HF_MODEL_SHOTS=<folder> set, every picture is written there as <Model_Path>.png, to look at.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/render/Render.h"
#include "engine/types/EngineTypes.h"
#include "engine/window/WindowFixture.h"

namespace hf::test::window {
namespace {

constexpr Color kBackdrop{0.12f, 0.14f, 0.18f, 1.0f};

// The renderer's stand-in for a missing picture is magenta; lit or fogged it stays a strong
// purple, which no material of the game uses.
bool Magenta(Color32 c) { return c.r > 120 && c.b > 120 && c.g < 70 && std::abs(c.r - c.b) < 50; }

class ModelRender : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::RegisterEngineTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot = engine::Content::Root();
        engine::Content::SetRoot(std::string(source) + "/content");
        RenderSettings& settings = RenderSettings::Of(world);
        settings.ambientLight = Color(0.45f, 0.47f, 0.52f, 1.0f);
        look = settings;
        // From behind the camera's shoulder (the camera looks from the front right, above).
        sun = &MakeSun(Vector3(40.0f, -150.0f, 0.0f));
        sun->set_intensity(1.1f);
        camera = &MakeCamera("Camera", Vector3(0, 0, -10), 35.0f);
        camera->set_clearFlags(CameraClearFlags::SolidColor);
        camera->set_backgroundColor(kBackdrop);
        camera->set_farClipPlane(1000.0f);
    }
    void TearDown() override {
        WindowTest::TearDown();
        if (!previousRoot.empty()) engine::Content::SetRoot(previousRoot);
    }

    // The world box around every renderer under ROOT.
    static Bounds BoundsOf(GameObject& root) {
        Bounds box;
        bool first = true;
        for (Renderer* r : root.GetComponentsInChildren<Renderer>()) {
            if (first) box = r->bounds();
            else box.Encapsulate(r->bounds());
            first = false;
        }
        return box;
    }

    // The camera ahead of the box, to its right and above, far enough for the whole box to fit.
    void Frame(const Bounds& box) {
        const float radius = std::max(box.extents.magnitude(), 0.1f);
        const float distance = radius / std::sin(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad) * 1.05f;
        const Vector3 from = Vector3(0.55f, 0.35f, 0.75f).normalized() * distance;
        camera->transform().set_position(box.center + from);
        camera->transform().LookAt(box.center);
    }

    void Keep(const Screenshot& shot, std::string name) {
        const char* dir = std::getenv("HF_MODEL_SHOTS");
        if (!dir || !*dir) return;
        std::replace(name.begin(), name.end(), '/', '_');
        shot.SavePng(std::string(dir) + "/" + name + ".png");
    }

    static void ExpectNoPlaceholder(const Screenshot& shot, const std::string& what) {
        int magenta = 0;
        for (const Color32& c : shot.pixels) magenta += Magenta(c) ? 1 : 0;
        EXPECT_EQ(magenta, 0) << what << " draws a missing picture";
    }

    // Back to the neutral look of SetUp, after an environment applied its own.
    void ResetLook() {
        RenderSettings& settings = RenderSettings::Of(world);
        static_cast<engine::Atmosphere&>(settings) = look;
        settings.set_skybox(nullptr);
        settings.sun = Ref<Light>();
    }

    engine::Atmosphere look;
    std::string previousRoot;
    Light* sun = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ModelRender, EveryModelShowsWithEveryPictureItNames) {
    const std::vector<std::string> models = engine::Resources::List("models");
    ASSERT_FALSE(models.empty());
    int drawn = 0;
    for (const std::string& path : models) {
        SCOPED_TRACE(path);
        const engine::Template* t = engine::Resources::LoadTemplate(path);
        ASSERT_NE(t, nullptr);
        GameObject* model = engine::Instantiate(*t);
        ASSERT_NE(model, nullptr);
        if (model->GetComponentsInChildren<Renderer>().empty()) {  // an environment: drawn below
            world.DestroyImmediate(*model);
            ResetLook();
            continue;
        }
        Frame(BoundsOf(*model));
        window.RenderFrame(world);
        const Screenshot shot = window.Capture();
        Keep(shot, path);
        ExpectNoPlaceholder(shot, path);
        int covered = 0;
        for (const Color32& c : shot.pixels) covered += Distance(c, Color32(kBackdrop)) > 6 ? 1 : 0;
        EXPECT_GT(covered, static_cast<int>(shot.pixels.size()) / 200) << "the model hardly shows";
        world.DestroyImmediate(*model);
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
}


// A small street under each environment, seen from where the player's helicopter hovers: the
// sky is drawn above the horizon, fog and light change the picture, and nothing is missing.
TEST_F(ModelRender, EveryEnvironmentLightsAStreetOfModels) {
    struct Placed {
        const char* model;
        Vector3 position;
        float yaw;
    };
    const Placed street[] = {
        {"models/Ground/Grassland", {0, 0, 0}, 0},      {"models/Ground/Road", {0, 0, 10}, 90},
        {"models/Buildings/House", {-9, 0, 22}, 160},  {"models/Buildings/Warehouse", {12, 0, 30}, 200},
        {"models/Buildings/Tower", {-20, 0, 40}, 0},   {"models/Vehicles/Truck", {4, 0, 10}, 80},
        {"models/Vehicles/Tank", {-6, 0, 34}, 150},    {"models/Props/CrateStack", {-3, 0, 15}, 20},
        {"models/Props/BarrelGroup", {7, 0, 16}, 0},   {"models/Walls/SandbagWall", {0, 0, 6}, 0},
        {"models/Trees/Pine", {-14, 0, 12}, 0},        {"models/Trees/Oak", {18, 0, 14}, 0},
        {"models/Trees/Pine", {-24, 0, 28}, 40},       {"models/Rocks/RockCluster", {10, 0, 5}, 0},
        {"models/Soldier", {-1, 0, 8}, 200},           {"models/Soldier", {2, 0, 7.5f}, 170},
    };
    for (const Placed& p : street) {
        GameObject* o = engine::Instantiate(*engine::Resources::LoadTemplate(p.model));
        ASSERT_NE(o, nullptr) << p.model;
        o->transform().set_position(p.position);
        o->transform().set_eulerAngles(Vector3(0, p.yaw, 0));
    }
    camera->set_clearFlags(CameraClearFlags::Skybox);
    camera->set_fieldOfView(50.0f);
    camera->transform().set_position(Vector3(0, 7, -9));
    camera->transform().LookAt(Vector3(0, 1, 18));

    std::vector<std::string> environments;
    for (const std::string& path : engine::Resources::List("models/Environment")) environments.push_back(path);
    ASSERT_GE(environments.size(), 3u) << "day, night and thermal at least";
    std::vector<Color32> skies;
    for (const std::string& path : environments) {
        SCOPED_TRACE(path);
        sun->gameObject().SetActive(false);  // the environment brings its own
        GameObject* env = engine::Instantiate(*engine::Resources::LoadTemplate(path));
        ASSERT_NE(env, nullptr);
        ASSERT_NE(RenderSettings::Of(world).skybox(), nullptr) << "an environment names its sky";
        window.RenderFrame(world);
        const Screenshot shot = window.Capture();
        Keep(shot, path);
        ExpectNoPlaceholder(shot, path);
        const Color32 sky = shot.At(shot.width / 2, shot.height - 4);
        EXPECT_GT(Distance(sky, Color32(kBackdrop)), 3) << "the sky is drawn, not the camera's backdrop";
        EXPECT_GT(Distance(sky, shot.At(shot.width / 2, shot.height / 4)), 10) << "the ground below differs from the sky";
        skies.push_back(sky);
        world.DestroyImmediate(*env);
        ResetLook();
    }
    for (std::size_t i = 1; i < skies.size(); ++i)
        EXPECT_GT(Distance(skies[i], skies[0]), 10) << environments[i] << " has the sky of " << environments[0];
}


// Each scenery set seen from the play area under daylight, as a level shows it around its covers.
TEST_F(ModelRender, EverySceneryReadsFromThePlayArea) {
    sun->gameObject().SetActive(false);
    ASSERT_NE(engine::Instantiate(*engine::Resources::LoadTemplate("models/Environment/Day")), nullptr);
    camera->set_clearFlags(CameraClearFlags::Skybox);
    camera->set_fieldOfView(55.0f);
    camera->transform().set_position(Vector3(0, 9, -16));
    camera->transform().LookAt(Vector3(0, 2, 30));
    for (const std::string& path : engine::Resources::List("models/Sets")) {
        SCOPED_TRACE(path);
        GameObject* set = engine::Instantiate(*engine::Resources::LoadTemplate(path));
        ASSERT_NE(set, nullptr);
        window.RenderFrame(world);
        const Screenshot shot = window.Capture();
        Keep(shot, path + "_View");
        ExpectNoPlaceholder(shot, path);
        EXPECT_GT(Distance(shot.At(shot.width / 2, shot.height - 3), shot.At(shot.width / 2, 3)), 20)
            << "sky above, ground below";
        world.DestroyImmediate(*set);
    }
}


// Decals drawn on a wall: each darkens (or reddens) the wall at its centre and leaves it as it is
// at its corners, where the picture is clear.
TEST_F(ModelRender, DecalsMarkTheWallOnlyWhereTheirPictureIs) {
    MakeMesh("Wall", PrimitiveType::Cube, Vector3(0, 0, 0.5f), Color(0.8f, 0.78f, 0.72f), Vector3(8, 4, 1));
    const char* decals[] = {"Decals/BulletHole", "Decals/BloodSplat", "Decals/Scorch"};
    std::vector<MeshRenderer*> marks;
    for (int i = 0; i < 3; ++i) {
        GameObject& go = world.CreateGameObject(decals[i]);
        go.transform().set_position(Vector3(-2.5f + 2.5f * static_cast<float>(i), 0, -0.01f));
        go.transform().set_localScale(Vector3(1.8f, 1.8f, 1));
        go.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Quad);
        auto& r = go.AddComponent<MeshRenderer>();
        Material* m = engine::Materials::Get(decals[i]);
        ASSERT_NE(m, nullptr) << decals[i];
        r.set_sharedMaterial(m);
        marks.push_back(&r);
    }
    camera->transform().set_position(Vector3(0, 0, -9));
    camera->transform().LookAt(Vector3(0, 0, 0));
    const Screenshot shot = WindowTest::Frame();
    Keep(shot, "Decals");
    ExpectNoPlaceholder(shot, "the decals");
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(decals[i]);
        const Vector3 centre = camera->WorldToScreenPoint(marks[i]->transform().position());
        const Vector3 corner = camera->WorldToScreenPoint(marks[i]->transform().position() + Vector3(0.85f, 0.85f, 0));
        const Color32 wall = shot.At(static_cast<int>(corner.x), static_cast<int>(corner.y));
        const Color32 mark = shot.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
        EXPECT_GT(Distance(mark, wall), 60) << "the mark shows at its centre";
        EXPECT_LT(mark.g, wall.g) << "a mark is darker than the wall";
    }
}


// The player's helicopter over a set, seen from the chase camera behind and above it: it takes a
// fair part of the picture and the rotor disc shows above the body.
TEST_F(ModelRender, TheHelicopterReadsFromItsChaseCamera) {
    sun->gameObject().SetActive(false);
    ASSERT_NE(engine::Instantiate(*engine::Resources::LoadTemplate("models/Environment/Day")), nullptr);
    ASSERT_NE(engine::Instantiate(*engine::Resources::LoadTemplate("models/Sets/Village")), nullptr);
    camera->set_clearFlags(CameraClearFlags::Skybox);
    camera->set_fieldOfView(60.0f);
    camera->transform().set_position(Vector3(0, 15, -30));
    camera->transform().LookAt(Vector3(0, 9, 0));
    window.RenderFrame(world);
    const Screenshot without = window.Capture();

    GameObject* heli = engine::Instantiate(*engine::Resources::LoadTemplate("models/Helicopter"));
    ASSERT_NE(heli, nullptr);
    heli->transform().set_position(Vector3(0, 10, -18));
    window.RenderFrame(world);
    const Screenshot with = window.Capture();
    Keep(with, "ThirdPerson");
    ExpectNoPlaceholder(with, "the chase view");
    int changed = 0;
    for (std::size_t i = 0; i < with.pixels.size(); ++i) changed += Distance(with.pixels[i], without.pixels[i]) > 12 ? 1 : 0;
    EXPECT_GT(changed, static_cast<int>(with.pixels.size()) / 100) << "the helicopter is lost in the picture";
    EXPECT_LT(changed, static_cast<int>(with.pixels.size()) / 3) << "the helicopter hides the level";
}


// The sky dome's picture holds the day sky in its left part and the night sky from a third of its
// width on; a level picks one by the texture offset alone (0.1 by day, 0.3 to 0.51 at night), and
// the whole sky follows because the picture is read at one column for every direction.
TEST_F(ModelRender, TheDomeSkyTurnsFromDayToNightByItsTextureOffset) {
    Material* dome = engine::Materials::Get("Sky/Dome");
    ASSERT_NE(dome, nullptr);
    RenderSettings::Of(world).set_skybox(dome);
    camera->set_clearFlags(CameraClearFlags::Skybox);
    camera->transform().set_position(Vector3(0, 2, 0));
    camera->transform().set_eulerAngles(Vector3(-20, 0, 0));  // a little above the horizon

    auto brightness = [](Color32 c) { return c.r + c.g + c.b; };
    std::vector<int> day, night;
    for (float u : {0.1f, 0.3f, 0.51f}) {
        dome->set_mainTextureOffset(Vector2(u, 1));
        const Screenshot shot = WindowTest::Frame();
        Keep(shot, "SkyDome_" + std::to_string(static_cast<int>(u * 100)));
        ExpectNoPlaceholder(shot, "the dome sky");
        const Color32 left = shot.At(40, shot.height / 2), right = shot.At(shot.width - 40, shot.height / 2);
        EXPECT_LE(Distance(left, right), 4) << "one column of the picture for every direction";
        (u < 0.2f ? day : night).push_back(brightness(shot.At(shot.width / 2, shot.height / 2)));
        EXPECT_GT(shot.At(shot.width / 2, shot.height / 2).b, shot.At(shot.width / 2, shot.height / 2).r)
            << "a blue sky by day and by night";
    }
    for (int n : night) EXPECT_LT(n * 2, day[0]) << "the night sky is far darker than the day sky";
    dome->set_mainTextureOffset(Vector2(0.1f, 1));
}

}  // namespace
}  // namespace hf::test::window
