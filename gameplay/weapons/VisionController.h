#pragma once
// The scene's vision effects: the thermal-vision effects and the night-vision effects (image
// effects of the cameras, or screen effects), and the list of all of them, thermal ones first.
//
// On its first frame the controller appends every thermal effect, then every night-vision effect,
// to listVision. Whenever a level has been loaded (and once at its first frame, for a level that
// was loaded before it existed) it shows the effects of the level's vision mode and hides the
// others: the thermal effects for a thermal level, the night-vision effects for the two night
// modes; a day level and a high-light level show neither (the high-light look is the level's
// brighter light). The level's vision mode is read after the level has settled it, so a looped
// level that drew night shows night vision.
//
// Main thread only.

#include <string_view>
#include <vector>

#include "core/data/WeaponItem.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class ImageEffect;
class Registry;
}  // namespace engine

namespace Controller {

class VisionController : public Utilities::SingletonBehaviour<VisionController> {
public:
    static constexpr std::string_view SimpleName = "VisionController";
    // Registers "Controller.VisionController".
    static void Reflect(engine::Registry& registry);

    // Every vision effect, thermal ones first (filled on the first frame).
    std::vector<engine::Ref<engine::ImageEffect>> listVision;
    // The thermal-vision effects.
    std::vector<engine::Ref<engine::ImageEffect>> TrijiconThermal;
    // The night-vision effects.
    std::vector<engine::Ref<engine::ImageEffect>> VulcanMgNight;

    // Whether VISION shows the thermal effects, and whether it shows the night-vision effects.
    static bool ShowsThermal(Items::Visions vision);
    static bool ShowsNight(Items::Visions vision);

    // Enables the effects of VISION and disables the others (entries that are gone are skipped).
    void ShowVision(Items::Visions vision);
    // ShowVision with the vision mode of the level now loaded; nothing without one.
    void OnLevelLoaded();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Delegate<> LevelLoadedHandler();
};

}  // namespace Controller
