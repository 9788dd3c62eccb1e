#pragma once
// A test world with the UI event system, a 1920 x 1080 screen, an input system the event system
// latches itself, and builders for canvases and boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace hf::test::ui {

using namespace engine;
using namespace engine::ui;

// Records the pointer events it gets as "<object>:<event>" into a shared list.
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
public:
    inline static std::vector<std::string>* sink = nullptr;
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData&) override { Record("click"); }

private:
    void Record(const char* what) {
        if (sink) sink->push_back(gameObject().name() + ":" + what);
    }
};

// The same with the drag events (a scroll-view-like parent).
class DragProbe : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    inline static std::vector<std::string>* sink = nullptr;
    int drags = 0;
    void OnBeginDrag(PointerEventData&) override { Record("begin"); }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { Record("end"); }

private:
    void Record(const char* what) {
        if (sink) sink->push_back(gameObject().name() + ":" + what);
    }
};

class UiTest : public WorldTest {
protected:
    UiTest() {
        Screen::SetResolution(1920, 1080);
        InputSystem::SetActive(&input);
        es = &EventSystem::Install(world, EventSystem::Options{&input, true});
        PointerProbe::sink = &events;
        DragProbe::sink = &events;
    }
    ~UiTest() override {
        PointerProbe::sink = nullptr;
        DragProbe::sink = nullptr;
        InputSystem::SetActive(nullptr);
        Screen::SetResolution(1920, 1080);
        SafeArea::Reset();
    }

    // A root canvas scaled from 1920 x 1080.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0.0f) {
        GameObject& go = CreateUiObject(world, name);
        Canvas& c = go.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        go.AddComponent<CanvasScaler>().matchWidthOrHeight = match;
        c.Sync();
        return c;
    }
    // A centre-anchored box of SIZE at POS from the parent's centre.
    RectTransform& MakeRect(Component& parent, const std::string& name, Vector2 pos, Vector2 size) {
        GameObject& go = CreateUiObject(world, name, &parent.transform());
        RectTransform& rt = *RectOf(go);
        rt.set_sizeDelta(size);
        rt.set_anchoredPosition(pos);
        return rt;
    }
    Image& MakeBox(Component& parent, const std::string& name, Vector2 pos, Vector2 size) {
        return MakeRect(parent, name, pos, size).gameObject().AddComponent<Image>();
    }
    // Screen pixels of a point given from the screen's centre, on the 1920 x 1080 screen.
    static Vector2 At(float x, float y) { return Vector2(960.0f + x, 540.0f + y); }

    // A press and release through the input system, one frame each.
    void Tap(Vector2 p) {
        input.PointerDown(p);
        world.Step();
        input.PointerUp(p);
        world.Step();
    }
    // Press at FROM, move in STEPS frames to TO, release there.
    void Drag(Vector2 from, Vector2 to, int steps) {
        input.PointerDown(from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            input.PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        input.PointerUp(to);
        world.Step();
    }

    InputSystem input;
    EventSystem* es = nullptr;
    std::vector<std::string> events;
};

}  // namespace hf::test::ui
