// The renderer under a real window: a small fixture world is drawn and pixels are read at places
// computed from the cameras' own projection and the canvas layout, so a renderer that disagrees
// with the engine's math (field of view, viewports, camera order, canvas scaling, texture
// orientation) shows up as a wrong colour at a known pixel.

#include <cmath>
#include <filesystem>

#include "WindowFixture.h"
#include "engine/data/Content.h"
#include "engine/platform/TempDir.h"

namespace hf::test::window {
namespace {

constexpr Color kSky{0.40f, 0.60f, 0.90f, 1.0f};
constexpr Color kCubeColor{0.80f, 0.20f, 0.10f, 1.0f};
constexpr Color kAmbient{0.20f, 0.20f, 0.20f, 1.0f};
constexpr Color kPanelColor{1.0f, 0.85f, 0.10f, 1.0f};

Color32 C32(const Color& c) { return Color32(c); }

// The lit colour the renderer promises for a surface of ALBEDO facing NORMAL.
Color LitColor(const Color& albedo, const Vector3& normal, const Light& sun) {
    const float lambert = std::max(0.0f, Vector3::Dot(normal, -sun.transform().forward()));
    const Color light = kAmbient + sun.color() * (sun.intensity() * lambert);
    return Color(albedo.r * light.r, albedo.g * light.g, albedo.b * light.b, 1.0f);
}

int X(const Vector3& p) { return static_cast<int>(std::floor(p.x)); }
int Y(const Vector3& p) { return static_cast<int>(std::floor(p.y)); }
int X(Vector2 p) { return static_cast<int>(std::floor(p.x)); }
int Y(Vector2 p) { return static_cast<int>(std::floor(p.y)); }

Rect Inset(const Rect& r, float by) { return Rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by); }

// Pixels of SHOT inside R (screen pixels) for which PREDICATE holds.
template <class P>
int CountIn(const Screenshot& shot, const Rect& r, P&& predicate) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            if (predicate(shot.At(x, y))) ++n;
    return n;
}

// A world with a sky, a sun, a red cube in the middle with a green sphere left and a blue
// cylinder right of it, seen by a camera ten units back with a 40 degree field of view.
class RendererTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RenderSettings& settings = RenderSettings::Of(world);
        settings.ambientLight = kAmbient;
        settings.ambientIntensity = 1.0f;
        settings.set_skybox(MakeMaterial(kSky, "Skybox"));
        sun = &MakeSun(Vector3(35.0f, 20.0f, 0.0f));
        cube = &MakeMesh("Cube", PrimitiveType::Cube, Vector3(0, 0, 0), kCubeColor, Vector3(2, 2, 2));
        MakeMesh("Sphere", PrimitiveType::Sphere, Vector3(-3, 0, 0), Color(0.1f, 0.8f, 0.1f));
        MakeMesh("Cylinder", PrimitiveType::Cylinder, Vector3(3, 0, 0), Color(0.1f, 0.2f, 0.9f));
        camera = &MakeCamera("Main Camera", Vector3(0, 0, -10), 40.0f);
        camera->gameObject().set_tag("MainCamera");
    }

    Color32 CubeFront() const { return C32(LitColor(kCubeColor, Vector3::back, *sun)); }

    Light* sun = nullptr;
    MeshRenderer* cube = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RendererTest, DrawsLitPrimitivesUnderTheSkyWhereTheCameraProjectsThem) {
    const Screenshot shot = Frame();
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_PIXEL(shot, 640, 360, CubeFront(), 3);
    EXPECT_PIXEL(shot, 1, 1, C32(kSky), 2);
    EXPECT_PIXEL(shot, 1278, 718, C32(kSky), 2);

    // The sphere and the cylinder at their projected centres, in their own hues.
    const Color32 sphere = shot.At(X(camera->WorldToScreenPoint(Vector3(-3, 0, -0.5f))),
                                   Y(camera->WorldToScreenPoint(Vector3(-3, 0, -0.5f))));
    EXPECT_GT(sphere.g, sphere.r + 60) << Describe(sphere);
    EXPECT_GT(sphere.g, sphere.b + 60) << Describe(sphere);
    const Color32 cylinder = shot.At(X(camera->WorldToScreenPoint(Vector3(3, 0, -0.5f))),
                                     Y(camera->WorldToScreenPoint(Vector3(3, 0, -0.5f))));
    EXPECT_GT(cylinder.b, cylinder.r + 60) << Describe(cylinder);
    EXPECT_GT(cylinder.b, cylinder.g + 60) << Describe(cylinder);

    // A darker side: the sphere's surface turned away from the sun is lit by the ambient light
    // alone.
    const Vector3 shade = camera->WorldToScreenPoint(Vector3(-3.0f + 0.45f, -0.15f, -0.1f));
    EXPECT_LT(shot.At(X(shade), Y(shade)).g, sphere.g / 2) << Describe(shot.At(X(shade), Y(shade)));
}

TEST_F(RendererTest, FieldOfViewChangesAreDrawnAtOnce) {
    // Just inside and just outside the top-right corner of the cube's front face, for fields of
    // view that put that corner at very different pixels.
    for (float fov : {40.0f, 60.0f, 25.0f}) {
        SCOPED_TRACE("field of view " + std::to_string(fov));
        camera->set_fieldOfView(fov);
        const Screenshot shot = Frame();
        const Vector3 corner = camera->WorldToScreenPoint(Vector3(1, 1, -1));
        EXPECT_PIXEL(shot, X(corner) - 4, Y(corner) - 4, CubeFront(), 3);
        EXPECT_PIXEL(shot, X(corner) + 4, Y(corner) + 4, C32(kSky), 2);
    }
}

TEST_F(RendererTest, HigherDepthCameraTakesOverTheViewWhenEnabled) {
    const Color overlayColor(0.9f, 0.1f, 0.6f, 1.0f);
    Camera& overlay = MakeCamera("Overlay", Vector3(0, 50, -10), 60.0f);
    overlay.set_clearFlags(CameraClearFlags::SolidColor);
    overlay.set_backgroundColor(overlayColor);
    overlay.set_depth(1.0f);
    overlay.set_enabled(false);
    EXPECT_PIXEL(Frame(), 640, 360, CubeFront(), 3);

    overlay.set_enabled(true);
    Screenshot shot = Frame();
    EXPECT_PIXEL(shot, 640, 360, C32(overlayColor), 2);
    EXPECT_PIXEL(shot, 1, 1, C32(overlayColor), 2);

    // Below the main camera's depth it is drawn first and covered.
    overlay.set_depth(-1.0f);
    EXPECT_PIXEL(Frame(), 640, 360, CubeFront(), 3);

    // Above it again, in a corner viewport: only that corner is its own.
    overlay.set_depth(1.0f);
    overlay.set_rect(Rect(0.75f, 0.75f, 0.25f, 0.25f));
    shot = Frame();
    EXPECT_PIXEL(shot, 640, 360, CubeFront(), 3);
    EXPECT_PIXEL(shot, 1270, 710, C32(overlayColor), 2);
    EXPECT_PIXEL(shot, 970, 550, C32(overlayColor), 2);
    EXPECT_PIXEL(shot, 950, 530, C32(kSky), 2);
}

TEST_F(RendererTest, CanvasDrawsImagesLabelsAndButtonsOverTheScene) {
    ui::Canvas& canvas = MakeCanvas();
    auto& panel = MakeElement<ui::Image>(canvas, "Panel", Vector2(100, 100), Vector2(400, 200));
    panel.color = kPanelColor;

    auto& back = MakeElement<ui::Image>(canvas, "LabelBack", Vector2(100, 800), Vector2(900, 150));
    back.color = Color::white;
    auto& label = MakeFill<ui::Label>(back, "Label");
    label.set_text("Hello, <b>pilot</b> <color=#C00000>red</color>");
    label.set_fontSize(64);
    label.color = Color::black;

    const Color buttonColor(0.1f, 0.2f, 0.5f);
    auto& button = MakeElement<ui::Image>(canvas, "Button", Vector2(1400, 100), Vector2(400, 140));
    button.sprite = "Shapes/RoundedRect";
    button.type = ui::ImageType::Sliced;
    button.color = buttonColor;
    button.gameObject().AddComponent<ui::Button>();
    auto& caption = MakeFill<ui::Label>(button, "Text");
    caption.set_text("Play");
    caption.alignment = ui::TextAlignment::MiddleCenter;
    caption.set_fontSize(56);

    auto& faded = MakeElement<ui::Image>(canvas, "Faded", Vector2(1400, 500), Vector2(300, 150));
    faded.color = kPanelColor;
    faded.gameObject().AddComponent<ui::CanvasGroup>().set_alpha(0.5f);

    const Screenshot shot = Frame();
    // The canvas is scaled from 1920 x 1080 to the window: its rectangles are where the layout
    // says they are on the screen.
    EXPECT_PIXEL(shot, X(CentreOf(panel)), Y(CentreOf(panel)), C32(kPanelColor), 2);
    const Rect panelRect = ScreenRectOf(panel);
    EXPECT_NEAR(panelRect.width, 400.0f * 1280.0f / 1920.0f, 0.5f);
    EXPECT_PIXEL(shot, X(panelRect.min()) - 3, Y(panelRect.center()), C32(kSky), 2);

    // Dark glyphs on the white back, and the red run in red.
    const Rect labelRect = Inset(ScreenRectOf(label), 2.0f);
    const int dark = CountIn(shot, labelRect, [](Color32 c) { return c.r < 80 && c.g < 80 && c.b < 80; });
    const int red = CountIn(shot, labelRect, [](Color32 c) { return c.r > 150 && c.g < 80 && c.b < 80; });
    const int white = CountIn(shot, labelRect, [](Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    EXPECT_GT(dark, 500);
    EXPECT_GT(red, 100);
    EXPECT_GT(white, static_cast<int>(labelRect.width * labelRect.height * 0.5f));
    // The text starts at the upper left: the lower part of the back is blank.
    EXPECT_EQ(CountIn(shot, Rect(labelRect.x, labelRect.y, labelRect.width, 8.0f),
                      [](Color32 c) { return c.r < 200; }),
              0);

    // The button: its colour in the middle, white text, round corners showing the sky.
    const Rect buttonRect = ScreenRectOf(button);
    EXPECT_PIXEL(shot, X(buttonRect.min()) + 3, Y(buttonRect.center()), C32(buttonColor), 3);
    EXPECT_PIXEL(shot, X(buttonRect.min()), Y(buttonRect.min()), C32(kSky), 8);
    EXPECT_GT(CountIn(shot, buttonRect, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 100);

    // Half alpha over the sky.
    const Color blend = kPanelColor * 0.5f + kSky * 0.5f;
    EXPECT_PIXEL(shot, X(CentreOf(faded)), Y(CentreOf(faded)), C32(blend), 3);
}

TEST_F(RendererTest, RawImageShowsTheLivePictureOfACameraRenderTexture) {
    RenderTexture* radar = Textures::GetRenderTexture("RenderTextures/Radar");
    ASSERT_NE(radar, nullptr);
    Camera& radarCamera = MakeCamera("RadarCamera", Vector3(100, 0, -10), 40.0f);
    radarCamera.set_targetTexture(radar);
    radarCamera.set_clearFlags(CameraClearFlags::SolidColor);
    radarCamera.set_backgroundColor(Color::black);
    radarCamera.set_depth(-1.0f);
    // White, unlit, in the upper half of the radar camera's view only.
    MakeMesh("Blip", PrimitiveType::Cube, Vector3(100, 2, 0), Color::white, Vector3(2, 2, 2))
        .set_sharedMaterial(MakeMaterial(Color::white, "Unlit/Color"));

    ui::Canvas& canvas = MakeCanvas();
    auto& view = MakeElement<ui::RawImage>(canvas, "RadarView", Vector2(1400, 500), Vector2(400, 400));
    view.texture = "RenderTextures/Radar";

    const Screenshot shot = Frame();
    EXPECT_EQ(radar->renderedFrame(), world.time().frameCount);
    const Rect r = ScreenRectOf(view);
    // The radar camera's picture at the raw image's rectangle, the right way up.
    EXPECT_PIXEL(shot, X(r.center()), static_cast<int>(r.y + r.height * 0.75f), C32(Color::white), 2);
    EXPECT_PIXEL(shot, X(r.center()), static_cast<int>(r.y + r.height * 0.2f), C32(Color::black), 2);
    // The main view is untouched by the radar camera.
    EXPECT_PIXEL(shot, 640, 360, CubeFront(), 3);
}

TEST_F(RendererTest, LinesParticlesOutlinesAndTransparentMeshesAreDrawnInTheScene) {
    GameObject& trail = world.CreateGameObject("Trail");
    auto& line = trail.AddComponent<LineRenderer>();
    line.SetPositions({Vector3(-4, -2.5f, 0), Vector3(4, -2.5f, 0)});
    line.SetWidth(0.3f);
    line.set_startColor(Color::yellow);
    line.set_endColor(Color::yellow);

    GameObject& sparks = world.CreateGameObject("Sparks");
    sparks.transform().set_position(Vector3(0, 2.6f, 0));
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.emissionRate = 0.0f;
    particles.startSpeed = 0.0f;
    particles.startSize = 0.8f;
    particles.startLifetime = 100.0f;
    particles.shape = ParticleSystemShape::Point;
    particles.startColor = Color::cyan;
    particles.Emit(1);

    // A half-transparent pane in front of the sky blends with it.
    const Color glass(1.0f, 0.0f, 0.0f, 0.5f);
    MakeMesh("Glass", PrimitiveType::Quad, Vector3(-4, 2.5f, 0), glass).set_sharedMaterial(MakeMaterial(glass, "Unlit/Transparent"));

    // A transparent shader blends by its texture's alpha even under an opaque colour.
    std::shared_ptr<Texture2D> halfBlue = Texture2D::Create(1, 1, "HalfBlue");
    halfBlue->SetPixels({Color32(0, 0, 255, 128)});
    Material* tinted = MakeMaterial(Color::white, "Unlit/Transparent");
    tinted->set_mainTexture(halfBlue.get());
    MakeMesh("Tinted", PrimitiveType::Quad, Vector3(4, 2.5f, 0), Color::white).set_sharedMaterial(tinted);

    const Color rim = Color::green;
    auto& outline = cube->gameObject().AddComponent<Outline>();
    outline.set_color(rim);
    outline.set_width(6.0f);

    const Screenshot shot = Frame();
    const Vector3 onLine = camera->WorldToScreenPoint(Vector3(0, -2.5f, 0));
    EXPECT_PIXEL(shot, X(onLine), Y(onLine), C32(Color::yellow), 3);
    EXPECT_PIXEL(shot, X(onLine), Y(onLine) + 20, C32(kSky), 2);

    const Vector3 pane = camera->WorldToScreenPoint(Vector3(-4, 2.5f, 0));
    EXPECT_PIXEL(shot, X(pane), Y(pane), C32(Color(1.0f, 0.0f, 0.0f) * 0.5f + kSky * 0.5f), 3);
    const Vector3 tint = camera->WorldToScreenPoint(Vector3(4, 2.5f, 0));
    EXPECT_PIXEL(shot, X(tint), Y(tint), C32(Color(0.0f, 0.0f, 1.0f) * (128.0f / 255) + kSky * (127.0f / 255)), 3);

    const Vector3 spark = camera->WorldToScreenPoint(Vector3(0, 2.6f, 0));
    EXPECT_PIXEL(shot, X(spark), Y(spark), C32(Color::cyan), 3);

    // The rim lies just outside the cube's right edge; the cube itself keeps its colour.
    const Vector3 edge = camera->WorldToScreenPoint(Vector3(1, 0, -1));
    EXPECT_PIXEL(shot, X(edge) + 3, Y(edge), C32(rim), 3);
    EXPECT_PIXEL(shot, X(edge) - 3, Y(edge), CubeFront(), 3);
    EXPECT_PIXEL(shot, X(edge) + 12, Y(edge), C32(kSky), 2);
}

// Textures on meshes and on the sky: the right way up, and moved by their material's offset (how
// the game scrolls its sky).
TEST_F(RendererTest, TexturedMaterialsFollowTheirTextureOffset) {
    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 255), yellow(255, 255, 0, 255);
    std::shared_ptr<Texture2D> halves = Texture2D::Create(2, 2, "Halves");
    halves->SetPixels({blue, blue, red, red});
    halves->set_filterMode(FilterMode::Point);
    Material* sign = MakeMaterial(Color::white, "Unlit/Texture");
    sign->set_mainTexture(halves.get());
    MakeMesh("Sign", PrimitiveType::Quad, Vector3(0, 0, -3), Color::white, Vector3(2, 2, 1)).set_sharedMaterial(sign);
    const Vector3 top = camera->WorldToScreenPoint(Vector3(0, 0.5f, -3));
    const Vector3 bottom = camera->WorldToScreenPoint(Vector3(0, -0.5f, -3));

    Screenshot shot = Frame();
    EXPECT_PIXEL(shot, X(top), Y(top), red, 2);
    EXPECT_PIXEL(shot, X(bottom), Y(bottom), blue, 2);
    sign->set_mainTextureOffset(Vector2(0.0f, 0.5f));
    shot = Frame();
    EXPECT_PIXEL(shot, X(top), Y(top), blue, 2);
    EXPECT_PIXEL(shot, X(bottom), Y(bottom), red, 2);

    // A sky of four bands around the horizon, seen looking 45 degrees to the right: the third
    // band, then the fourth once the texture is moved a quarter turn.
    std::shared_ptr<Texture2D> bands = Texture2D::Create(4, 1, "Bands");
    bands->SetPixels({red, green, blue, yellow});
    bands->set_filterMode(FilterMode::Point);
    Material* sky = RenderSettings::Of(world).skybox();
    sky->set_color(Color::white);
    sky->set_mainTexture(bands.get());
    camera->transform().set_eulerAngles(Vector3(0, 45, 0));
    EXPECT_PIXEL(Frame(), 640, 360, blue, 2);
    sky->set_mainTextureOffset(Vector2(0.25f, 0.0f));
    EXPECT_PIXEL(Frame(), 640, 360, yellow, 2);
}

// Pictures keep their orientation from file to sprite to screen to file: a sprite whose top half
// is red shows red at the top of its image, and the PNG written of the screen reads back with
// every pixel where the window had it.
TEST_F(RendererTest, SpritesAndScreenshotsKeepTheirOrientation) {
    TempDir content("hf-window-content");
    const std::string previousRoot = Content::Root();
    Content::SetRoot(content.path());
    Screenshot split;
    split.width = 8;
    split.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) split.pixels.push_back(y >= 4 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
    std::filesystem::create_directories(content.path() + "/sprites/Test");
    ASSERT_TRUE(split.SavePng(content.path() + "/sprites/Test/Split.png"));

    ui::Canvas& canvas = MakeCanvas();
    auto& image = MakeElement<ui::Image>(canvas, "Split", Vector2(100, 100), Vector2(300, 300));
    image.sprite = "Test/Split";
    auto& disc = MakeElement<ui::Image>(canvas, "Disc", Vector2(600, 100), Vector2(300, 300));
    disc.sprite = "Shapes/Circle";
    disc.color = Color::white;

    const std::string path = content.path() + "/shot.png";
    ASSERT_TRUE(window.RenderToPng(world, path, 1));
    const Screenshot shown = window.Capture();
    Screenshot read;
    ASSERT_TRUE(Screenshot::LoadPng(path, read));
    Content::SetRoot(previousRoot);

    const Rect r = ScreenRectOf(image);
    EXPECT_PIXEL(shown, X(r.center()), static_cast<int>(r.y + r.height * 0.8f), Color32(255, 0, 0, 255), 2);
    EXPECT_PIXEL(shown, X(r.center()), static_cast<int>(r.y + r.height * 0.2f), Color32(0, 0, 255, 255), 2);
    const Rect d = ScreenRectOf(disc);
    EXPECT_PIXEL(shown, X(d.center()), Y(d.center()), C32(Color::white), 2);
    EXPECT_PIXEL(shown, X(d.min()) + 2, Y(d.min()) + 2, C32(kSky), 2);

    ASSERT_EQ(read.width, shown.width);
    ASSERT_EQ(read.height, shown.height);
    for (auto [x, y] : {std::pair{0, 0}, {1279, 719}, {X(r.center()), Y(r.center())}, {640, 360}, {5, 700}})
        EXPECT_EQ(read.At(x, y), shown.At(x, y)) << "at (" << x << ", " << y << ")";
}

TEST_F(RendererTest, MissingSpriteIsALabelledPlaceholderLoggedOnce) {
    ui::Canvas& canvas = MakeCanvas();
    auto& image = MakeElement<ui::Image>(canvas, "Icon", Vector2(100, 100), Vector2(600, 200));
    image.sprite = "Icons/Nowhere";
    log::Capture capture;
    Frame();
    const Screenshot shot = Frame();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Icons/Nowhere"));
    const Rect r = ScreenRectOf(image);
    EXPECT_PIXEL(shot, X(r.min()) + 3, Y(r.center()), Color32(255, 0, 255, 255), 2);
    // The name is written across the middle.
    EXPECT_GT(CountIn(shot, r, [](Color32 c) { return c.g > 200; }), 50);
}

}  // namespace
}  // namespace hf::test::window
