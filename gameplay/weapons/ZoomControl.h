#pragma once
// The sniper's zoom labels and the lock dot. Zoom values 2, 4, 6, 8, 12 and 16 light labels 0 to
// 5; the dot shows while the aim is locked on a target.
//
// Turning the labels off kills the ordinary running tweens (not completed), then clears the lock.
// Screen transitions, the fade cover and number animators are exempt tweens and keep running.

#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
}

namespace Controls {

class ZoomControl final : public Utilities::SingletonBehaviour<ZoomControl> {
public:
    static constexpr std::string_view SimpleName = "ZoomControl";
    static void Reflect(engine::Registry& registry);

    // The lock dot.
    engine::Ref<engine::GameObject> crosshairDot;
    // The zoom labels (each with a label component); label i stands for the i-th zoom step.
    std::vector<engine::Ref<engine::GameObject>> zooms;

    // Lights the label of a zoom value (2, 4, 6, 8, 12, 16); any other value does nothing.
    void ZoomXControl(int value);
    // Label VALUE green and growing to size 25 over 1 s; every other label black at size 15.
    void ChangeZoom(int value);
    // True shows the lock dot; false turns every label black at size 15 and hides the dot.
    void LockTargetAnimation(bool state);

    void Start() override;
    void OnDisable() override;
};

}  // namespace Controls
