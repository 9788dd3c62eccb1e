// Frames per second of the window: a world of 500 lit primitives under a sky, one camera and a
// small HUD canvas, drawn into a 1280 x 720 window and shown, frame after frame. Without a display
// a private Xvfb with Mesa's software renderer is started, which is what the figure then measures.
// BM_GameWindowEveryLevel does the same with the real game in every level (see there).
// The "fps" counter is frames over wall-clock seconds (the software renderer's own threads do much
// of the work, so CPU time of this thread would overstate it).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelList.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"

namespace {

using namespace engine;

engine::VirtualDisplay& Display() {
    static engine::VirtualDisplay display(1280, 720);
    return display;
}

// OBJECTS primitives on a grid in front of the camera, each with its own flat colour; a sun, an
// ambient light, a gradient sky; a HUD of a few images and labels.
struct Fixture {
    explicit Fixture(int objects) {
        world.SetDriver(std::make_unique<StepDriver>());
        world.MakeCurrent();
        RenderSettings& settings = RenderSettings::Of(world);
        sky = Material::Create("Skybox");
        sky->set_color(Color(0.30f, 0.50f, 0.85f));
        sky->SetColor("_HorizonColor", Color(0.80f, 0.85f, 0.90f));
        sky->SetColor("_GroundColor", Color(0.35f, 0.30f, 0.25f));
        settings.set_skybox(sky.get());
        world.CreateGameObject("Sun").AddComponent<Light>().transform().set_eulerAngles(Vector3(50, -30, 0));

        const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                       PrimitiveType::Capsule};
        const int columns = 25;
        for (int i = 0; i < objects; ++i) {
            GameObject& go = world.CreateGameObject("Prop");
            go.transform().set_position(
                Vector3(static_cast<float>(i % columns - columns / 2) * 2.2f, 0.0f, static_cast<float>(i / columns) * 2.2f));
            go.transform().set_eulerAngles(Vector3(0.0f, static_cast<float>(i * 37 % 360), 0.0f));
            go.AddComponent<MeshFilter>().SetPrimitive(kinds[i % 4]);
            auto material = Material::Create();
            material->set_color(Color::HSVToRGB(static_cast<float>(i % 17) / 17.0f, 0.6f, 0.9f));
            go.AddComponent<MeshRenderer>().set_sharedMaterial(material.get());
            materials.push_back(std::move(material));
        }
        GameObject& cam = world.CreateGameObject("Main Camera");
        cam.transform().set_position(Vector3(0, 18, -22));
        cam.transform().LookAt(Vector3(0, 0, 18));
        cam.AddComponent<Camera>().set_fieldOfView(50.0f);

        GameObject& canvasObject = ui::CreateUiObject(world, "HUD");
        canvasObject.AddComponent<ui::Canvas>();
        canvasObject.AddComponent<ui::CanvasScaler>();
        for (int i = 0; i < 4; ++i) {
            GameObject& panel = ui::CreateUiObject(world, "Panel", &canvasObject.transform());
            auto* rt = ui::RectOf(panel);
            rt->SetAnchors(Vector2(0, 1), Vector2(0, 1));
            rt->set_pivot(Vector2(0, 1));
            rt->set_sizeDelta(Vector2(360, 90));
            rt->set_anchoredPosition(Vector2(40.0f + 400.0f * static_cast<float>(i), -40.0f));
            auto& image = panel.AddComponent<ui::Image>();
            image.sprite = "Shapes/RoundedRect";
            image.type = ui::ImageType::Sliced;
            image.color = Color(0.0f, 0.0f, 0.0f, 0.5f);
            GameObject& text = ui::CreateUiObject(world, "Text", &panel.transform());
            auto* trt = ui::RectOf(text);
            trt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
            trt->set_sizeDelta(Vector2(0, 0));
            trt->set_anchoredPosition(Vector2(0, 0));
            auto& label = text.AddComponent<ui::Label>();
            label.set_text("Score <b>" + std::to_string(1200 * (i + 1)) + "</b>");
            label.alignment = ui::TextAlignment::MiddleCenter;
            label.set_fontSize(44);
        }
    }

    World world;
    std::shared_ptr<Material> sky;
    std::vector<std::shared_ptr<Material>> materials;
};

void BM_WindowFrame(benchmark::State& state) {
    if (!Display().available()) {
        state.SkipWithError(Display().message().c_str());
        return;
    }
    Fixture fixture(static_cast<int>(state.range(0)));
    Window window;
    WindowOptions options;
    options.vsync = false;
    if (!window.Open(options)) {
        state.SkipWithError("the window did not open");
        return;
    }
    // The first frames upload meshes and glyphs.
    for (int i = 0; i < 5; ++i) window.RenderFrame(fixture.world);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) window.RenderFrame(fixture.world);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = seconds > 0.0 ? static_cast<double>(state.iterations()) / seconds : 0.0;
    state.SetLabel(window.rendererName() + ", " + std::to_string(window.width()) + "x" + std::to_string(window.height()));
    // With HF_WINDOW_SHOTS=<folder> set, the last picture is kept there, to see what was measured.
    if (const char* dir = std::getenv("HF_WINDOW_SHOTS"); dir && *dir)
        window.Capture().SavePng(std::string(dir) + "/bench_window.png");
}
BENCHMARK(BM_WindowFrame)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The real game in the window: every listed level opened through the program's start-up on the
// step driver (nobody touches the screen), then 120 frames of it stepped and drawn at 1280 x 720.
// Counters: frames a second per level, the lowest of them and its level (the label), the mean.
void BM_GameWindowEveryLevel(benchmark::State& state) {
    if (!Display().available()) {
        state.SkipWithError(Display().message().c_str());
        return;
    }
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    constexpr int kFrames = 120;
    for (auto _ : state) {
        double lowest = 0.0, sum = 0.0;
        std::string lowestName;
        int levels = 0;
        for (const hf::test::LevelEntry& level : hf::test::GameLevels()) {
            // The window opens before the start-up, as the program does, so the screens lay out
            // for its size.
            Window window;
            WindowOptions options;
            options.vsync = false;
            if (!window.Open(options)) {
                state.SkipWithError("the window did not open");
                return;
            }
            hf::test::GamePilot game;
            if (!game.Boot()) {
                state.SkipWithError("the start-up failed");
                return;
            }
            game.ConsentGivenEarlier();
            Datas::PlayerData::SetLastPlayedLevel(level.index);
            if (!game.PlayToGame(20 * 60)) {
                state.SkipWithError("the game scene did not open");
                return;
            }
            for (int i = 0; i < 5; ++i) window.RenderFrame(*game.world);
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFrames; ++i) window.RenderFrame(*game.world);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double fps = seconds > 0.0 ? kFrames / seconds : 0.0;
            state.counters[level.name + "_fps"] = fps;
            sum += fps;
            ++levels;
            if (lowestName.empty() || fps < lowest) {
                lowest = fps;
                lowestName = level.name;
            }
        }
        state.counters["lowest_fps"] = lowest;
        state.counters["mean_fps"] = levels > 0 ? sum / levels : 0.0;
        state.SetLabel("lowest: " + lowestName);
    }
}
BENCHMARK(BM_GameWindowEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
