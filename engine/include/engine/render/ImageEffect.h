#pragma once
// An image effect: a full-screen colour pass over what a camera drew, before the UI is drawn.
//
//  - Night vision: the picture's brightness, amplified by `gain`, in one `tint`, darkened toward
//    the corners (`vignette`) and with a faint grain that changes every frame (`noise`).
//  - Thermal vision: the world mapped by brightness (amplified by `gain`) onto a cold ramp
//    (`coldColor` for black, `warmColor` for white and brighter), then every drawn mesh of a hot
//    object painted over it in `hotColor` (a little darker where it faces away from the camera).
//    An object is hot when it or one of its parents carries one of `hotTags`; only its parts the
//    camera sees are painted.
//
// Where it applies. On a camera's object it applies to that camera's view, right after it, in
// component order. On an object without a camera it is a screen effect: it runs once over the
// screen picture after every camera that draws to the screen (whichever of them is on), in the
// order the effects woke; the last of those cameras gives the view the thermal heat is drawn
// with. A camera that draws into a render texture (a shop preview) gets no screen effect. An
// effect counts while it is enabled and its object is active in the hierarchy; `strength`
// blends it over the picture (0 leaves the picture as it was, 1 is the full effect).
//
// Without a window nothing is drawn: the component is data for the window's renderer, and the
// lookups below work the same headless. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;
class Registry;
class World;

enum class ImageEffectType : std::uint8_t { NightVision, Thermal };

class ImageEffect : public Component {
public:
    // Registers "ImageEffect" and the enumeration "ImageEffectType".
    static void Reflect(Registry& registry);

    ImageEffectType effect = ImageEffectType::NightVision;
    // 0 to 1 (values outside are clamped when drawn).
    float strength = 1.0f;

    // Brightness multiplier before the tint or the ramp: a dim night scene reads as a bright one.
    float gain = 2.6f;

    // Night vision.
    Color tint{0.35f, 1.0f, 0.4f, 1.0f};
    // 0 to 1: how dark the corners get.
    float vignette = 0.4f;
    // 0 to 1: amplitude of the grain.
    float noise = 0.06f;

    // Thermal vision.
    Color coldColor{0.03f, 0.05f, 0.14f, 1.0f};
    Color warmColor{0.38f, 0.42f, 0.52f, 1.0f};
    Color hotColor{1.0f, 0.97f, 0.9f, 1.0f};
    std::vector<std::string> hotTags{"Human"};

    // Counts now: enabled, on an object active in the hierarchy.
    bool Counts() const;
    // Whether GO or one of its parents carries one of hotTags.
    bool IsHot(const GameObject& go) const;

    // The effects of CAMERA's own object that count now, in component order. Cost: the camera's
    // components.
    static std::vector<const ImageEffect*> EffectsFor(const Camera& camera);
    // The screen effects of WORLD that count now (those on objects without a camera), in the
    // order they woke. Cost: the image effects of the world, not its other components.
    static std::vector<const ImageEffect*> ScreenEffects(const World& world);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
