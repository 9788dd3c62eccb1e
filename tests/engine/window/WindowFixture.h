#pragma once
// Shared set-up of the window tests: one display per test program (the existing one, or a private
// Xvfb with the software renderer when none is set), an open 1280 x 720 window, a current test
// world, and builders for lit primitives, cameras and canvas elements.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Text.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "engine/window/Screenshot.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"

namespace hf::test::window {

using namespace engine;

// Started on first use, stopped when the program ends.
inline VirtualDisplay& Display() {
    static VirtualDisplay display(1280, 720);
    return display;
}

// Skips the test, saying why, when there is no display and no Xvfb to make one.
#define HF_REQUIRE_DISPLAY()                                                                      \
    do {                                                                                          \
        if (::hf::test::window::Display().status() == ::engine::VirtualDisplay::Status::Missing)  \
            GTEST_SKIP() << "no display and Xvfb is not installed: the window is not tested";     \
        ASSERT_TRUE(::hf::test::window::Display().available()) << ::hf::test::window::Display().message(); \
    } while (0)

inline int Distance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// "(r, g, b)" for failure messages.
inline std::string Describe(Color32 c) {
    return engine::text::Concat(
        {"(", std::to_string(c.r), ", ", std::to_string(c.g), ", ", std::to_string(c.b), ")"});
}

#define EXPECT_PIXEL(shot, x, y, want, tolerance)                                                       \
    EXPECT_LE(::hf::test::window::Distance((shot).At((x), (y)), (want)), (tolerance))                   \
        << "pixel (" << (x) << ", " << (y) << ") is " << ::hf::test::window::Describe((shot).At((x), (y))) \
        << ", expected " << ::hf::test::window::Describe(want)

class WindowTest : public WorldTest {
protected:
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        WindowOptions options;
        options.vsync = false;
        ASSERT_TRUE(window.Open(options)) << "the window did not open on " << Display().display();
    }
    // With HF_WINDOW_SHOTS=<folder> set, each test's last picture is kept there as <test>.png, to
    // look at what the checks saw.
    void TearDown() override {
        if (const char* dir = std::getenv("HF_WINDOW_SHOTS"); dir && *dir && window.isOpen()) {
            const Screenshot last = window.Capture();
            if (!last.empty())
                last.SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".png");
        }
        window.Close();
    }

    // A primitive with a flat material of COLOR.
    MeshRenderer& MakeMesh(const std::string& name, PrimitiveType type, const Vector3& position, const Color& color,
                           const Vector3& scale = Vector3::one) {
        GameObject& go = world.CreateGameObject(name);
        go.transform().set_position(position);
        go.transform().set_localScale(scale);
        go.AddComponent<MeshFilter>().SetPrimitive(type);
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.set_sharedMaterial(MakeMaterial(color));
        return renderer;
    }
    Material* MakeMaterial(const Color& color, std::string_view shader = Material::kDefaultShader) {
        materials.push_back(Material::Create(shader));
        materials.back()->set_color(color);
        return materials.back().get();
    }
    Camera& MakeCamera(const std::string& name, const Vector3& position, float fieldOfView) {
        GameObject& go = world.CreateGameObject(name);
        go.transform().set_position(position);
        Camera& camera = go.AddComponent<Camera>();
        camera.set_fieldOfView(fieldOfView);
        return camera;
    }
    Light& MakeSun(const Vector3& euler) {
        GameObject& go = world.CreateGameObject("Sun");
        go.transform().set_eulerAngles(euler);
        return go.AddComponent<Light>();
    }
    // A root canvas scaled from the 1920 x 1080 reference.
    ui::Canvas& MakeCanvas() {
        GameObject& go = ui::CreateUiObject(world, "Canvas");
        auto& canvas = go.AddComponent<ui::Canvas>();
        go.AddComponent<ui::CanvasScaler>();
        canvas.Sync();
        return canvas;
    }
    // An element anchored at the parent's bottom-left corner, its own bottom-left corner at POS
    // (canvas units).
    template <class G>
    G& MakeElement(Component& parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject& go = ui::CreateUiObject(world, name, &parent.transform());
        auto* rt = ui::RectOf(go);
        rt->SetAnchors(Vector2(0, 0), Vector2(0, 0));
        rt->set_pivot(Vector2(0, 0));
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(pos);
        return go.AddComponent<G>();
    }
    // Stretched over its parent.
    template <class G>
    G& MakeFill(Component& parent, const std::string& name) {
        GameObject& go = ui::CreateUiObject(world, name, &parent.transform());
        auto* rt = ui::RectOf(go);
        rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        rt->set_sizeDelta(Vector2(0, 0));
        rt->set_anchoredPosition(Vector2(0, 0));
        return go.AddComponent<G>();
    }
    // The centre of an element in screen pixels.
    static Vector2 CentreOf(const Component& c) { return ui::RectOf(c.gameObject())->screenCenter(); }
    static Rect ScreenRectOf(const Component& c) { return ui::RectOf(c.gameObject())->screenRect(); }

    Screenshot Frame() {
        window.RenderFrame(world);
        return window.Capture();
    }

    Window window;
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace hf::test::window
