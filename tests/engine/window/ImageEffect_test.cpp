// Image effects: which cameras an effect applies to (headless), and what night and thermal
// vision do to the picture in a real window (under Xvfb in CI; skipped without a display).
#include <gtest/gtest.h>

#include <cmath>

#include "common/WorldFixture.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Texture.h"
#include "engine/window/WindowFixture.h"

namespace hf::test::window {
namespace {

// Rounds a projected coordinate to the nearest whole pixel, so 12.6 becomes 13.
int X(const Vector3& p) { return static_cast<int>(std::lround(p.x)); }
int Y(const Vector3& p) { return static_cast<int>(std::lround(p.y)); }

class ImageEffectTargets : public WorldTest {};

// An effect on a camera's object belongs to that camera; one on an object without a camera counts
// for the screen. The two lists do not overlap, and both are compared by address.
TEST_F(ImageEffectTargets, ACameraHasItsOwnEffectsAndTheScreenEffectsAreTheOthersThatCount) {
    GameObject& eye = tw.Make("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    auto& own = eye.AddComponent<ImageEffect>();
    auto& screen = tw.Make("Screen").AddComponent<ImageEffect>();
    // The next objects cover two ways of being out of play: a disabled component here, and an
    // inactive object below.
    auto& off = tw.Make("Off").AddComponent<ImageEffect>();
    off.set_enabled(false);
    GameObject& hidden = tw.Make("Hidden");
    hidden.AddComponent<ImageEffect>();
    hidden.SetActive(false);

    EXPECT_EQ(ImageEffect::ScreenEffects(world), std::vector<const ImageEffect*>{&screen})
        << "a camera's own effect is not a screen effect";
    EXPECT_EQ(ImageEffect::EffectsFor(camera), std::vector<const ImageEffect*>{&own});
    own.set_enabled(false);
    EXPECT_TRUE(ImageEffect::EffectsFor(camera).empty());

    // The screen effect and the newly shown one make two; the disabled effect still does not
    // count.
    hidden.SetActive(true);
    EXPECT_EQ(ImageEffect::ScreenEffects(world).size(), 2u) << "an effect counts once its object is shown";
    // The list shrinks without a world step in between. The reference screen dangles after this
    // call and must not be used again.
    DestroyImmediate(screen.gameObject());
    EXPECT_EQ(ImageEffect::ScreenEffects(world).size(), 1u) << "a destroyed effect is gone from the screen";
}

TEST_F(ImageEffectTargets, AnObjectIsHotWhenItOrAParentCarriesAHotTag) {
    auto& effect = tw.Make("Effect").AddComponent<ImageEffect>();
    effect.hotTags = {"Finish"};
    GameObject& body = tw.Make("Body");
    // Arm hangs from Spine, which hangs from Body, so a tag on Body has to be found two levels up.
    GameObject& arm = tw.Make("Arm", &tw.Make("Spine", &body));
    GameObject& rock = tw.Make("Rock");
    EXPECT_FALSE(effect.IsHot(arm));
    body.set_tag("Finish");
    EXPECT_TRUE(effect.IsHot(arm));
    EXPECT_TRUE(effect.IsHot(body));
    EXPECT_FALSE(effect.IsHot(rock));
    // Body keeps its tag, so the answer changes because IsHot reads the current hotTags; an empty
    // list makes nothing hot.
    effect.hotTags.clear();
    EXPECT_FALSE(effect.IsHot(body));
}

// A dim grey scene: a lit grey cube, a lit reddish cube whose parent is tagged hot, and a cold
// wall hiding the lower half of a second hot cube.
class ImageEffectPicture : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the scene is built.
        if (IsSkipped() || HasFatalFailure()) return;
        camera = &MakeCamera("Camera", Vector3(0, 0, -10), 40.0f);
        camera->set_clearFlags(CameraClearFlags::SolidColor);
        // The background has slightly more red than blue, so a bluish result in the thermal test
        // must come from the effect.
        camera->set_backgroundColor(Color(0.12f, 0.1f, 0.1f, 1.0f));
        MakeSun(Vector3(30, 20, 0)).set_intensity(0.6f);
        MakeMesh("Cold", PrimitiveType::Cube, Vector3(-2.5f, 1.2f, 0), Color(0.5f, 0.5f, 0.5f, 1.0f));
        GameObject& soldier = world.CreateGameObject("Soldier");
        // The tag sits on the parent and not on the mesh, so the cube is hot only through its
        // ancestor.
        soldier.set_tag("Finish");
        MeshRenderer& part = MakeMesh("Part", PrimitiveType::Cube, Vector3(2.5f, 1.2f, 0), Color(0.6f, 0.3f, 0.2f, 1.0f));
        part.transform().SetParent(&soldier.transform(), true);
        GameObject& hiding = world.CreateGameObject("Hiding");
        hiding.set_tag("Finish");
        MeshRenderer& behind = MakeMesh("Behind", PrimitiveType::Cube, Vector3(0, -1.5f, 2.0f), Color(0.6f, 0.3f, 0.2f, 1.0f));
        behind.transform().SetParent(&hiding.transform(), true);
        // The wall's top is at y = -1.4, while the cube behind spans -2 to -1. Seen from the
        // camera at z = -10, the wall hides the cube's front face below about y = -1.6.
        MakeMesh("Wall", PrimitiveType::Cube, Vector3(0, -2.2f, 0), Color(0.4f, 0.4f, 0.45f, 1.0f), Vector3(3, 1.6f, 0.2f));
        effect = &world.CreateGameObject("Vision").AddComponent<ImageEffect>();
        effect->hotTags = {"Finish"};
    }
    // Reads the pixel where a world point projects. Depth is ignored, so a covered point returns
    // the colour of whatever is drawn in front of it.
    Color32 At(const Screenshot& shot, const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return shot.At(X(p), Y(p));
    }

    // Both pointers refer to components of the world and stay null when SetUp returns early.
    Camera* camera = nullptr;
    ImageEffect* effect = nullptr;
};

TEST_F(ImageEffectPicture, NightVisionTurnsTheDimPictureBrightAndGreen) {
    // The first frame is taken with the effect off and serves as the reference for the comparisons
    // below.
    effect->set_enabled(false);
    const Screenshot plain = Frame();
    effect->effect = ImageEffectType::NightVision;
    // Zero noise keeps the samples steady enough for fixed margins.
    effect->noise = 0.0f;
    effect->set_enabled(true);
    const Screenshot night = Frame();

    // The cubes are one unit deep around z = 0, so z = -0.5 is the face toward the camera.
    for (const Vector3& p : {Vector3(-2.5f, 1.2f, -0.5f), Vector3(2.5f, 1.2f, -0.5f)}) {
        const Color32 before = At(plain, p), after = At(night, p);
        EXPECT_GT(after.g, before.g + 40) << "amplified: " << Describe(before) << " -> " << Describe(after);
        EXPECT_GT(after.g, after.r + 60) << Describe(after);
        EXPECT_GT(after.g, after.b + 60) << Describe(after);
    }
    // Darker toward the corners than at the same brightness in the middle: the background.
    const Color32 corner = night.At(2, 2), middle = night.At(640, 700);
    // Both pixels show the flat background, so a difference between them comes from the effect and
    // not from the scene.
    EXPECT_LT(corner.g, middle.g) << Describe(corner) << " vs " << Describe(middle);

    // The effect stays enabled here; at strength zero it must give back the plain picture, within
    // one step of colour.
    effect->strength = 0.0f;
    const Screenshot none = Frame();
    EXPECT_PIXEL(none, 640, 360, plain.At(640, 360), 1);
}

// A camera drawn over the view (depth-only clear) must not get the screen effect a second time,
// and a camera that draws into a render texture (a preview shown in the UI) gets none.
TEST_F(ImageEffectPicture, AScreenEffectRunsOnceOverTheScreenAndLeavesRenderTexturesAlone) {
    effect->effect = ImageEffectType::NightVision;
    effect->noise = 0.0f;
    const Screenshot once = Frame();
    // This camera shares the first one's pose and clears depth only, so the picture below remains
    // and a second pass of the effect would show as a further colour change.
    Camera& over = MakeCamera("Over", Vector3(0, 0, -10), 40.0f);
    over.set_clearFlags(CameraClearFlags::Depth);
    over.set_depth(1.0f);
    over.set_cullingMask(1 << 30);  // draws nothing of its own
    const Screenshot stacked = Frame();
    for (const Vector3& p : {Vector3(-2.5f, 1.2f, -0.5f), Vector3(2.5f, 1.2f, -0.5f)})
        EXPECT_LE(Distance(At(stacked, p), At(once, p)), 2) << Describe(At(stacked, p)) << " vs " << Describe(At(once, p));
    over.set_enabled(false);

    RenderTexture* preview = Textures::GetRenderTexture("RenderTextures/VisionPreview");
    ASSERT_NE(preview, nullptr);
    // At x = 100 the scene's cubes are out of view, so the preview holds nothing but its
    // background colour.
    Camera& previewCamera = MakeCamera("PreviewCamera", Vector3(100, 0, -10), 40.0f);
    previewCamera.set_targetTexture(preview);
    previewCamera.set_clearFlags(CameraClearFlags::SolidColor);
    previewCamera.set_backgroundColor(Color(0.8f, 0.2f, 0.2f, 1.0f));
    // The lower depth draws the preview before the main camera, so the texture is filled by the
    // time the canvas shows it.
    previewCamera.set_depth(-1.0f);
    ui::Canvas& canvas = MakeCanvas();
    auto& view = MakeElement<ui::RawImage>(canvas, "Preview", Vector2(1400, 500), Vector2(400, 400));
    view.texture = "RenderTextures/VisionPreview";
    const Screenshot shot = Frame();
    const Rect r = ScreenRectOf(view);
    // The red must arrive unchanged, which shows that neither the render texture nor the canvas
    // above the scene went through night vision.
    EXPECT_PIXEL(shot, static_cast<int>(r.center().x), static_cast<int>(r.center().y), Color32(Color(0.8f, 0.2f, 0.2f, 1.0f)), 3);
}

TEST_F(ImageEffectPicture, ThermalShowsHotObjectsWhiteOnAColdWorldAndNotThroughWalls) {
    effect->effect = ImageEffectType::Thermal;
    const Screenshot shot = Frame();
    const Color32 cold = At(shot, Vector3(-2.5f, 1.2f, -0.5f));
    const Color32 hot = At(shot, Vector3(2.5f, 1.2f, -0.5f));
    const Color32 background = shot.At(20, 360);
    // The smallest channel above 180 means all three are bright, hence white and not a tint;
    // below, the largest channel under 140 means all three are dim.
    EXPECT_GT(std::min({hot.r, hot.g, hot.b}), 180) << "white-hot: " << Describe(hot);
    for (const Color32 c : {cold, background}) {
        EXPECT_LT(std::max({c.r, c.g, c.b}), 140) << "the world is cold: " << Describe(c);
        EXPECT_GE(c.b, c.r) << "bluish: " << Describe(c);
    }
    EXPECT_LT(background.b, cold.b) << "the ramp keeps the world's shading";
    // The hidden cube: its top shows above the wall, its lower half stays the wall's colour.
    const Color32 top = At(shot, Vector3(0, -1.15f, 1.5f));
    // At y = -1.15 the point lies above the wall's edge as the camera sees it.
    EXPECT_GT(std::min({top.r, top.g, top.b}), 180) << Describe(top);
    // At y = -1.8 the line of sight meets the wall first, so this pixel must show the untagged
    // wall and not the hot cube.
    const Color32 wall = At(shot, Vector3(0, -1.8f, 1.5f));
    EXPECT_LT(std::max({wall.r, wall.g, wall.b}), 140) << "no heat through the wall: " << Describe(wall);
}

}  // namespace
}  // namespace hf::test::window
