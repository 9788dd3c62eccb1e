#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "engine/window/Window.h"

namespace {

// Turns its object a little every frame, so the window demo shows frames going by.
class Spin : public engine::Component {
public:
    void Update() override { transform().Rotate(engine::Vector3(0.0f, 60.0f * engine::Time::deltaTime(), 0.0f)); }
};

// --window-demo: a lit cube under the sky and a label, in a window, until it is closed.
int WindowDemo() {
    using namespace engine;
    if (!Window::DisplayAvailable()) {
        std::puts("Hoverfire: no display; nothing to show.");
        return 0;
    }
    World world;
    world.MakeCurrent();
    auto sky = Material::Create("Skybox");
    sky->set_color(Color(0.35f, 0.55f, 0.9f));
    RenderSettings::Of(world).set_skybox(sky.get());
    world.CreateGameObject("Sun").transform().set_eulerAngles(Vector3(40, -30, 0));
    world.Find("Sun")->AddComponent<Light>();
    GameObject& cube = world.CreateGameObject("Cube");
    cube.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
    cube.AddComponent<MeshRenderer>().material()->set_color(Color(0.85f, 0.3f, 0.15f));
    cube.AddComponent<Spin>();
    world.CreateGameObject("Camera").transform().set_position(Vector3(0, 1.5f, -4));
    world.Find("Camera")->transform().LookAt(Vector3::zero);
    world.Find("Camera")->AddComponent<Camera>();
    GameObject& canvas = ui::CreateUiObject(world, "Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::CanvasScaler>();
    GameObject& text = ui::CreateUiObject(world, "Title", &canvas.transform());
    ui::RectOf(text)->set_sizeDelta(Vector2(1200, 120));
    ui::RectOf(text)->set_anchoredPosition(Vector2(0, 380));
    auto& label = text.AddComponent<ui::Label>();
    label.set_text("<b>Hoverfire</b> window demo");
    label.set_fontSize(72);
    label.alignment = ui::TextAlignment::MiddleCenter;

    Window window;
    if (!window.Open()) return 1;
    world.time().targetFrameRate = 60;
    return window.Run(world);
}

}  // namespace

// The playable program is assembled once the start-up sequence exists; until then it only
// says so and succeeds, so the README's start command already works end to end.
int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--window-demo") return WindowDemo();
    std::puts("Hoverfire: the game is not playable yet; the engine and its tests are in place.");
    return 0;
}
