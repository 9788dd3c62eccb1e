// The sniper's zoom: its field of view, its labels and what putting the labels away stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/weapons/ZoomControl.h"

namespace {

class ZoomTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        // Clears what an earlier test left in the class before this test's ZoomControl is added.
        Controls::ZoomControl::ResetForTests();
        engine::GameObject& root = tw.Make("Zoom");
        zoom = &root.AddComponent<Controls::ZoomControl>();
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& label = tw.Make(engine::text::Concat({"X", std::to_string(i)}), &root);
            // The component goes into labels and its object into zooms in the same pass, so index
            // i means the same label in both.
            labels.push_back(&label.AddComponent<engine::ui::Label>());
            zoom->zooms.emplace_back(&label);
        }
        zoom->crosshairDot = &tw.Make("Dot", &root);
    }
    // Both are static and would outlive this test's world, so the next test would otherwise start
    // with this one's gun or a running zoom tween.
    void TearDown() override {
        Gun::gun.reset();
        FPSInputController::_zoomTween.Kill();
    }
    // Index of the label that is exactly opaque green, the highest one if several are, or -1 for
    // none.
    int Lit() const {
        int lit = -1;
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i]->color == engine::Color{0.0f, 1.0f, 0.0f, 1.0f}) lit = static_cast<int>(i);
        return lit;
    }

    Controls::ZoomControl* zoom = nullptr;
    std::vector<engine::ui::Label*> labels;
};

TEST_F(ZoomTest, EachZoomStepLightsItsLabelAndOtherValuesLightNone) {
    const struct {
        int value;
        int label;
    } cases[] = {{2, 0}, {4, 1}, {6, 2}, {8, 3}, {12, 4}, {16, 5}};
    for (const auto& c : cases) {
        zoom->LockTargetAnimation(false);
        zoom->ZoomXControl(c.value);
        EXPECT_EQ(Lit(), c.label) << "zoom " << c.value;
    }
    zoom->LockTargetAnimation(false);
    // The loop ended with label 5 lit by a zoom of 16, so -1 also shows that the old highlight was
    // removed.
    zoom->ZoomXControl(3);
    EXPECT_EQ(Lit(), -1) << "a zoom of 3 highlights no label";
    tw.Frames(70);
    EXPECT_FLOAT_EQ(labels[5]->fontSize(), 15.0f);
}

TEST_F(ZoomTest, TheFieldOfViewStaysPositiveAtTheHighestZoom) {
    Gun& gun = tw.Make("Gun").AddComponent<Gun>();
    gun.sceneFieldOfView = 30.0f;
    // The target is 31 - 32 = -1, an impossible angle. The second call asks for 20 while the first
    // zoom is under way, so ending at the minimum shows both that the target was clamped and that
    // the second call was ignored.
    FPSInputController::DoLevelUpAnimation(3.0f, 30.0f, 31.0f - 2.0f * 16.0f);
    FPSInputController::DoLevelUpAnimation(3.0f, 30.0f, 20.0f);
    tw.Frames(200);
    EXPECT_FLOAT_EQ(gun.sceneFieldOfView, FPSInputController::kMinimumFieldOfView)
        << "one zoom per hold, and never below a small positive angle";
}

TEST_F(ZoomTest, PuttingTheLabelsAwayStopsTheGamesTweensButNotScreenTransitions) {
    float ordinary = 0.0f, transition = 0.0f, counter = 0.0f;
    // The three tweens differ only in their kind, and this one keeps the default. They capture
    // locals by reference, so those must live for as long as the frames run.
    engine::tween::To([&] { return ordinary; }, [&](float v) { ordinary = v; }, 1.0f, 1.0f);
    engine::tween::To([&] { return transition; }, [&](float v) { transition = v; }, 1.0f, 1.0f)
        .SetKind(engine::TweenKind::Transition);
    engine::tween::To([&] { return counter; }, [&](float v) { counter = v; }, 1.0f, 1.0f)
        .SetKind(engine::TweenKind::Counter);
    // Six frames are 0.1 s at 60 frames a second, so all three tweens are still under way when the
    // labels are put away.
    tw.Frames(6);
    zoom->gameObject().SetActive(false);
    const float stoppedAt = ordinary;
    // Another 1.5 s, more than the 0.9 s left, so the spared tweens reach 1 while the ordinary one
    // has to stay put.
    tw.Frames(90);
    EXPECT_FLOAT_EQ(ordinary, stoppedAt);
    EXPECT_FLOAT_EQ(transition, 1.0f);
    EXPECT_FLOAT_EQ(counter, 1.0f);
    EXPECT_FALSE(zoom->crosshairDot->activeSelf());
}

}  // namespace
