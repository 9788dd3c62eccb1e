#pragma once
// The shop's 3D backdrop: the preview rig below the world, where one model per shop page stands
// wearing the entry's texture, and the store camera that draws it into the shop popup's preview
// image. A tab change flies the camera to the page's model; an entry the player has not reached
// yet shows its model in the locked look.
//
// The models wear the player's own skin materials (shared by name with the level's helicopter and
// guns), so the preview shows exactly what the player will fly with; dressing a page's model
// dresses the level's skin of that page too.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ShopItemCategory.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Registry;
class Transform;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace Views {

class StoreScene : public Utilities::SingletonBehaviour<StoreScene> {
public:
    static constexpr std::string_view SimpleName = "StoreScene";
    // Seconds the camera takes to reach a page's model (real time: the shop pauses the game).
    static constexpr float kCameraFlight = 1.0f;

    // Registers "Views.StoreScene".
    static void Reflect(engine::Registry& registry);

    // The scene's store, never made on demand: a scene without one has no preview.
    static StoreScene* Current();

    engine::Ref<engine::GameObject> consumableObj;
    // Page -> the model part that wears the page's skin (and the locked look).
    std::map<Enumerations::ShopItemCategory, engine::Ref<engine::GameObject>> unconsumableDictionary;
    // Texture of the locked look.
    std::string unconsumableTexture;
    engine::Ref<engine::Transform> storeCameraTransform;
    // Camera targets and yaw angles (degrees), by index: assault 0, sniper 1, grenade 2, armour 3,
    // machine gun 4.
    std::vector<engine::Ref<engine::Transform>> targetCamTransform;
    std::vector<float> lookatCamFloats;
    engine::Ref<engine::ui::RawImage> storeCamRawImage;
    engine::Ref<engine::Camera> storeCamera;
    engine::Vector3 velocity{};
    engine::Vector3 rot{};

    // The target index of a page; -1 for the pages without a model (the cockpit kinds).
    static int TargetIndex(Enumerations::ShopItemCategory category);
    // Flies the store camera to the page's target in 1 s and turns it to the page's yaw, both in
    // real time. Pages without a target leave it where it is.
    void ShopCamera(Enumerations::ShopItemCategory category);
    // The locked look for an entry that is not revealed; a revealed one changes nothing.
    void ConsumableControl(bool revealed, Enumerations::ShopItemCategory category);
    // The page's model wears TEXTURE (its skin material's "_BaseMap").
    void Wear(Enumerations::ShopItemCategory category, std::string_view texture);
    // The skin material of the page's model, or nullptr.
    engine::Material* SkinOf(Enumerations::ShopItemCategory category) const;
    // Finds the store camera (on its transform) and the shop's preview image, and points the
    // camera at the image's render texture.
    void DeviceCamInitialize();
};

}  // namespace Views
