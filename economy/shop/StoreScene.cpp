/*
 * Moves the store camera between the shop pages' models, dresses those models through their
 * materials, and links the camera to the popup's preview image. A page category is resolved in two
 * separate ways: TargetIndex turns it into a position in the camera lists, while SkinOf looks it
 * up in a map to reach a material. Both texture paths end in Wear, so the locked look and an
 * entry's own texture overwrite the same material slot. Missing scene references end a call
 * quietly.
 */
#include "economy/shop/StoreScene.h"

#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Views {

using Enumerations::ShopItemCategory;

void StoreScene::Reflect(engine::Registry& registry) {
    registry.Component<StoreScene>("Views.StoreScene")
        .Field("consumableObj", &StoreScene::consumableObj)
        .Field("unconsumableDictionary", &StoreScene::unconsumableDictionary)
        .Field("unconsumableTexture", &StoreScene::unconsumableTexture)
        .Field("storeCameraTransform", &StoreScene::storeCameraTransform)
        .Field("targetCamTransform", &StoreScene::targetCamTransform)
        .Field("lookatCamFloats", &StoreScene::lookatCamFloats)
        .Field("storeCamRawImage", &StoreScene::storeCamRawImage)
        .Field("storeCamera", &StoreScene::storeCamera);
}

StoreScene* StoreScene::Current() { return engine::World::Current().FindObjectOfType<StoreScene>(true); }

// These numbers are positions in targetCamTransform and lookatCamFloats, so reordering either list
// or this switch sends the camera to the wrong model.
int StoreScene::TargetIndex(ShopItemCategory category) {
    switch (category) {
        case ShopItemCategory::AssaultGun: return 0;
        case ShopItemCategory::SniperGun: return 1;
        case ShopItemCategory::GrenadeGun: return 2;
        case ShopItemCategory::Armor: return 3;
        case ShopItemCategory::MachineGun: return 4;
        default: return -1;
    }
}

void StoreScene::ShopCamera(ShopItemCategory category) {
    const int index = TargetIndex(category);
    engine::Transform* camera = storeCameraTransform.get();
    if (index < 0 || !camera) return;
    const auto at = static_cast<std::size_t>(index);
    // With four targets, MachineGun (index 4) finds none and the call returns before Kill, leaving
    // a running flight untouched. A missing yaw is milder: the camera still flies and turns to 0
    // degrees.
    engine::Transform* target = at < targetCamTransform.size() ? targetCamTransform[at].get() : nullptr;
    if (!target) return;
    const float yaw = at < lookatCamFloats.size() ? lookatCamFloats[at] : 0.0f;
    // A new page's flight replaces the one still running.
    engine::tween::Kill(*camera);
    engine::tween::Move(*camera, target->position(), kCameraFlight).SetUpdate(true);
    engine::tween::LocalRotate(*camera, engine::Vector3(0.0f, yaw, 0.0f), kCameraFlight).SetUpdate(true);
}

// Yields null when the page has no map entry, its object is gone or it carries no MeshRenderer.
// The material is the shared one, so a change to it outlasts the popup's browsing.
engine::Material* StoreScene::SkinOf(ShopItemCategory category) const {
    auto it = unconsumableDictionary.find(category);
    engine::GameObject* part = it == unconsumableDictionary.end() ? nullptr : it->second.get();
    auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->sharedMaterial() : nullptr;
}

void StoreScene::ConsumableControl(bool revealed, ShopItemCategory category) {
    // Nothing here restores a texture: after a locked entry, the model keeps the locked look until
    // Wear is called with another one.
    if (!revealed) Wear(category, unconsumableTexture);
}

void StoreScene::Wear(ShopItemCategory category, std::string_view texture) {
    if (texture.empty()) return;
    if (engine::Material* skin = SkinOf(category)) skin->SetTexture("_BaseMap", texture);
}

void StoreScene::DeviceCamInitialize() {
    // References already set are kept; a failed lookup stays empty and is tried again on the next
    // call.
    if (!storeCamera)
        if (engine::Transform* t = storeCameraTransform.get()) storeCamera = engine::Ref<engine::Camera>(t->gameObject().GetComponent<engine::Camera>());
    if (!storeCamRawImage)
        if (auto* shop = Economy::RegisteredScreen<ViewModels::ShopViewModel>())
            if (ShopView* view = shop->View()) storeCamRawImage = view->storePlayerImage;
    engine::Camera* camera = storeCamera.get();
    engine::ui::RawImage* image = storeCamRawImage.get();
    if (!camera || !image || image->texture.empty()) return;
    // The camera draws into the picture the image shows, whatever the two were authored with.
    if (engine::RenderTexture* picture = engine::Textures::GetRenderTexture(image->texture))
        if (camera->targetTexture() != picture) camera->set_targetTexture(picture);
}

}  // namespace Views
