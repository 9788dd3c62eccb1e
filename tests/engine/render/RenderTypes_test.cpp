// The render components through the registry: authored in a template, instantiated, cloned and
// written back; named materials, meshes and textures resolve by name; bad names fail the load.

#include <string>
#include <vector>

#include "RenderTest.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Resources.h"

namespace hf::test::render {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Writes small JSON files into the test content, loads them by name through Resources, and checks
// the live components that come out. SetUp stores the material files and one template, Showcase,
// whose object tree holds nine render components. The first test reads their values back after
// Instantiate, the second clones a changed instance and compares the two as JSON, and the third
// writes broken templates and reads the load error. At turns a child path into a component
// reference for the first two. Content has to be written before the load that names it.
class RenderTypesTest : public RenderTest {
protected:
    void SetUp() override {
        content.Write("materials/Enemy.json", R"({"color": [0.8, 0.1, 0.1]})");
        // A material's name is its path below materials/ without the extension, so this file
        // answers to "Sky/Day", the name the template's skybox uses.
        content.Write("materials/Sky/Day.json", R"({"shader": "Sky", "mainTexture": "Sky/Day"})");
        content.Write("materials/Lines/Trace.json", R"({"shader": "Unlit", "renderQueue": 3000})");
        content.Write("materials/Particles/Spark.json", R"({"shader": "Particles/Additive"})");
        // The sun reference names a child that appears later in the same text, so it can only be
        // resolved once the tree exists. cullingMask 256 is 1 << 8, and the root itself is on
        // layer 8.
        content.Write("Showcase.json", R"({
          "name": "Showcase", "layer": 8,
          "components": [
            {"type": "Camera", "fieldOfView": 40, "depth": 2, "cullingMask": 256, "clearFlags": "SolidColor",
             "backgroundColor": [0, 0, 0, 1], "rect": [0, 0, 0.5, 1], "targetTexture": "RenderTextures/Store",
             "nearClipPlane": 0.1, "farClipPlane": 500, "orthographicSize": 3},
            {"type": "RenderEnvironment", "fog": true, "fogColor": [0.5, 0.6, 0.7], "fogMode": "Linear",
             "skybox": "Sky/Day", "sun": {"ref": "Sun", "component": "Light"}}],
          "children": [
            {"name": "Sun", "rotation": [50, 30, 0], "components": [
              {"type": "Light", "lightType": "Spot", "color": "#FFEECC", "intensity": 2, "range": 30,
               "spotAngle": 45, "shadows": "Soft", "cullingMask": 1}]},
            {"name": "Body", "components": [
              {"type": "MeshFilter", "mesh": "Capsule"},
              {"type": "MeshRenderer", "materials": ["Enemy", null], "shadowCastingMode": "TwoSided",
               "receiveShadows": false},
              {"type": "OutlineFx", "color": [1, 0, 0, 1], "width": 4, "enabled": false},
              {"type": "Outline"}]},
            {"name": "Trace", "components": [
              {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 15]], "useWorldSpace": false,
               "startWidth": 0.2, "endWidth": 0.05, "startColor": "#FFFF00", "endColor": [1, 0, 0, 0],
               "materials": ["Lines/Trace"]}]},
            {"name": "Sparks", "components": [
              {"type": "ParticleSystem", "duration": 0.5, "loop": false, "emissionRate": 0,
               "startLifetime": {"min": 0.2, "max": 0.6}, "startSpeed": {"min": 3, "max": 3},
               "bursts": [{"time": 0, "count": 12}], "shape": "Sphere", "simulationSpace": "World",
               "gravityModifier": 0.5, "material": "Particles/Spark", "stopAction": "Disable",
               "autoRandomSeed": false, "randomSeed": 9}]}]})");
    }

    template <class T>
    static T& At(GameObject& root, const char* path) {
        // An empty path stands for the root itself, so Find is only asked for real child paths.
        engine::Transform* t = *path ? root.transform().Find(path) : &root.transform();
        EXPECT_NE(t, nullptr) << path;
        T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
};

TEST_F(RenderTypesTest, EveryRenderComponentLoadsFromATemplate) {
    EXPECT_TRUE(engine::Registry::Instance().Validate());
    const engine::Template* t = engine::Resources::LoadTemplate("Showcase");
    ASSERT_NE(t, nullptr);
    GameObject* root = engine::Instantiate(*t);
    ASSERT_NE(root, nullptr);

    auto& camera = At<engine::Camera>(*root, "");
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 40);
    EXPECT_EQ(camera.cullingMask(), 256);
    EXPECT_EQ(camera.clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.rect(), engine::Rect(0, 0, 0.5f, 1));
    // Compares addresses: asking for the same render texture name again must give the very object
    // the camera was loaded with.
    EXPECT_EQ(camera.targetTexture(), engine::Textures::GetRenderTexture("RenderTextures/Store"));
    // The camera's rect is half as wide as its target (0.5 of the width), and nothing here sizes
    // that texture, so the default size divided by two is expected.
    EXPECT_EQ(camera.pixelWidth(), engine::RenderTexture::kDefaultRenderTextureSize / 2);

    auto& light = At<engine::Light>(*root, "Sun");
    EXPECT_EQ(light.type(), engine::LightType::Spot);
    // Hex pairs become fractions of 255: EE is 238 and CC is 204, while FF gives exactly 1.
    EXPECT_EQ(light.color(), Color(1, 238 / 255.0f, 204 / 255.0f));
    EXPECT_FLOAT_EQ(light.spotAngle(), 45);
    EXPECT_EQ(light.shadows(), engine::LightShadows::Soft);

    // The environment applied itself when the instance woke.
    const engine::RenderSettings& settings = engine::RenderSettings::Of(world);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogMode, engine::FogMode::Linear);
    EXPECT_EQ(settings.skybox(), engine::Materials::Get("Sky/Day"));
    // The reference must reach the light of this instance, found under the child "Sun", so the
    // address is compared and not just the values.
    EXPECT_EQ(settings.sun.get(), &light);

    auto& body = At<engine::MeshRenderer>(*root, "Body");
    // The renderer names no mesh of its own in the template; the Capsule comes from the MeshFilter
    // on the same object.
    EXPECT_EQ(body.drawnMesh(), &engine::PrimitiveMeshes::Get(engine::PrimitiveType::Capsule));
    // The null entry keeps its place as an empty slot. Dropping it would shift later materials
    // onto the wrong slot.
    EXPECT_EQ(body.sharedMaterials(), (std::vector<engine::Material*>{engine::Materials::Get("Enemy"), nullptr}));
    EXPECT_EQ(body.shadowCastingMode(), engine::ShadowCastingMode::TwoSided);
    EXPECT_FALSE(body.receiveShadows());
    auto& fx = At<engine::OutlineFx>(*root, "Body");
    // Only OutlineFx is written with "enabled": false. Outline has no such key and must come up
    // enabled, which shows that the flag belongs to the component and not to the object.
    EXPECT_FALSE(fx.enabled());
    EXPECT_FLOAT_EQ(fx.width(), 4);
    EXPECT_TRUE(At<engine::Outline>(*root, "Body").enabled());

    auto& line = At<engine::LineRenderer>(*root, "Trace");
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 15}}));
    EXPECT_FALSE(line.useWorldSpace());
    EXPECT_EQ(line.startColor(), Color(1, 1, 0));
    // The queue is not in the template: 3000 comes from the file of the material that the line
    // names.
    EXPECT_EQ(line.sharedMaterial()->renderQueue(), 3000);

    auto& sparks = At<engine::ParticleSystem>(*root, "Sparks");
    EXPECT_FLOAT_EQ(sparks.startLifetime.max, 0.6f);
    ASSERT_EQ(sparks.bursts.size(), 1u);
    EXPECT_EQ(sparks.bursts[0].count, 12);
    EXPECT_EQ(sparks.shape, engine::ParticleSystemShape::Sphere);
    EXPECT_EQ(sparks.material, engine::Materials::Get("Particles/Spark"));
    EXPECT_TRUE(sparks.isPlaying()) << "plays on awake";
    // The emission rate is 0, so the burst at time 0 is the sole source of particles. After one
    // frame all 12 must be there, since the shortest lifetime is 0.2.
    tw.Frames(1);
    EXPECT_EQ(sparks.particleCount(), 12);
    // These frames must outlast both the duration of 0.5 and the longest lifetime of 0.6. The stop
    // action is Disable, so the object is still there to be asked whether it is active.
    tw.Frames(60);
    EXPECT_FALSE(sparks.gameObject().activeSelf()) << "its stop action ran when the burst had died";
}

// A clone carries every serialized field: written back to JSON, each component of the copy reads
// exactly as its original (references into the tree come out as the same paths).
TEST_F(RenderTypesTest, ClonesWriteBackTheSameFields) {
    GameObject* root = engine::Instantiate(*engine::Resources::LoadTemplate("Showcase"));
    ASSERT_NE(root, nullptr);
    // Changed before the copy is made, so the clone has to read the live object; the template
    // still says 40.
    At<engine::Camera>(*root, "").set_fieldOfView(25);  // run-time changes travel too
    At<engine::MeshRenderer>(*root, "Body").material()->set_color(Color::blue);
    GameObject* copy = engine::Instantiate(*root);
    ASSERT_NE(copy, nullptr);

    // The two lists are paired by index below, which relies on both trees being walked in the same
    // order. Equal sizes are asserted first because the loop runs to a.size() and also indexes b.
    const auto a = root->GetComponentsInChildren<engine::Component>(true);
    const auto b = copy->GetComponentsInChildren<engine::Component>(true);
    ASSERT_EQ(a.size(), b.size());
    int compared = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Transforms are left out of the comparison and of the count.
        if (dynamic_cast<engine::Transform*>(a[i])) continue;
        SCOPED_TRACE(a[i]->gameObject().name() + " " + a[i]->TypeName());
        const std::string original = engine::JsonUtility::ToJson(*a[i]);
        EXPECT_EQ(engine::JsonUtility::ToJson(*b[i]), original);
        // The enabled flag is compared on its own as well; OutlineFx is the one component here
        // that carries false.
        EXPECT_EQ(b[i]->enabled(), a[i]->enabled());
        ++compared;
    }
    // Camera, RenderEnvironment, Light, MeshFilter, MeshRenderer, OutlineFx, Outline, LineRenderer
    // and ParticleSystem make nine. The count keeps the loop from passing without comparing
    // anything, and needs changing along with the Showcase template.
    EXPECT_EQ(compared, 9);
    EXPECT_FLOAT_EQ(At<engine::Camera>(*copy, "").fieldOfView(), 25);
    EXPECT_EQ(At<engine::MeshRenderer>(*copy, "Body").sharedMaterial()->color(), Color::blue);
    // Both instances live in one world and share its settings. The copy woke last, so its
    // environment is the one in force.
    EXPECT_EQ(engine::RenderSettings::Of(world).sun.get(), &At<engine::Light>(*copy, "Sun"))
        << "the copy's environment points at the copy's light";
}

TEST_F(RenderTypesTest, UnknownNamesFailTheLoadWithTheirPlace) {
    struct Case {
        // Serves both as the template's name for the load and, with .json added, as the file name
        // the error has to mention.
        const char* file;
        const char* component;
        const char* message;
    };
    // The first four give a name that cannot be resolved; the last gives a bare number where
    // Showcase writes a min and max object. For the material, the expected text is the path of the
    // file that was looked for.
    const std::vector<Case> cases = {
        {"BadMesh", R"({"type": "MeshFilter", "mesh": "Cub"})", "no primitive mesh is named 'Cub'"},
        {"BadMaterial", R"({"type": "MeshRenderer", "materials": ["Nowhere"]})", "materials/Nowhere.json"},
        {"BadTexture", R"({"type": "Camera", "targetTexture": "Store"})", "render texture names start with"},
        {"BadEnum", R"({"type": "Light", "lightType": "Laser"})", "Laser"},
        {"BadRange", R"({"type": "ParticleSystem", "startSpeed": 5})", "startSpeed"},
    };
    for (const Case& c : cases) {
        // Wraps the component in the smallest template, for example {"components": [{"type":
        // "Light", "lightType": "Laser"}]}, so the bad value is the one thing that can fail.
        content.Write(std::string(c.file) + ".json", std::string(R"({"components": [)") + c.component + "]}");
        std::string error;
        EXPECT_EQ(engine::Resources::TryLoadTemplate(c.file, &error), nullptr) << c.file;
        EXPECT_NE(error.find(std::string(c.file) + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace hf::test::render
