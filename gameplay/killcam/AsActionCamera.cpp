#include "gameplay/killcam/AsActionCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/killcam/AsActionPreset.h"

void AsActionCamera::Reflect(engine::Registry& registry) {
    registry.Component<AsActionCamera>("AsActionCamera")
        .Field("ActionPresets", &AsActionCamera::ActionPresets)
        .Field("ActionPresets_GrenadeCam", &AsActionCamera::ActionPresets_GrenadeCam)
        .Field("ActionPresets_SniperCam", &AsActionCamera::ActionPresets_SniperCam)
        .Field("FOVTarget", &AsActionCamera::FOVTarget)
        .Field("PresetIndex", &AsActionCamera::PresetIndex)
        .Field("LengthMult", &AsActionCamera::LengthMult);
}

void AsActionCamera::Awake() { AsSniperKit::ActionCam = this; }

void AsActionCamera::Start() {
    for (auto* list : {&ActionPresets, &ActionPresets_GrenadeCam, &ActionPresets_SniperCam}) {
        for (auto& preset : *list) {
            if (preset) preset->Initialize();
        }
    }
}

void AsActionCamera::OnDestroy() {
    if (AsSniperKit::ActionCam.get() == this) AsSniperKit::ActionCam.reset();
}

AsActionPreset* AsActionCamera::Pick(const std::vector<engine::Ref<AsActionPreset>>& list, int index,
                                     const char* listName) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
        engine::log::Warning(std::string("AsActionCamera: no preset ") + std::to_string(index) + " in " + listName);
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

bool AsActionCamera::LastEnemyShot() {
    auto manager = Managers::EnemyManager::Instance();
    return manager && manager->enemyList.size() == 1 && !manager->enemySpawnPos.empty() &&
           BattleLinks::WeaponMode() == Behaviours::WeaponType::SniperRifle;
}

void AsActionCamera::FreezeDeadBodies() {
    auto bodies = world().FindObjectsOfType<Controls::DeadReplace>();
    engine::Event<bool>* action = BattleLinks::TimeScaleAction();
    if (bodies.empty() || !action) return;
    action->Clear();
    for (auto* body : bodies) {
        engine::Delegate<bool> freeze(body, &Controls::DeadReplace::TimeScalePhysics);
        action->Remove(freeze);
        action->Add(freeze);
    }
    action->Invoke(false);
    action->Clear();
}

AsActionPreset* AsActionCamera::GetPresets(int presetLenght, int type) {
    switch (type) {
        case kGeneralType:
            if (ActionPresets.empty() || presetLenght <= 0) return nullptr;
            PresetIndex = engine::Random::Range(0, presetLenght);
            return Pick(ActionPresets, PresetIndex, "the general list");
        case kGrenadeType:
            if (ActionPresets_GrenadeCam.empty() || presetLenght <= 0) return nullptr;
            PresetIndex = engine::Random::Range(0, presetLenght);
            return Pick(ActionPresets_GrenadeCam, PresetIndex, "the grenade list");
        case kSniperType:
            if (ActionPresets_SniperCam.empty()) return nullptr;
            if (LastEnemyShot()) {
                FreezeDeadBodies();
                PresetIndex = engine::Random::Range(0, 2);
            } else {
                if (presetLenght <= kFirstOrdinarySniperPreset) {
                    engine::log::Warning("AsActionCamera: the sniper list holds no ordinary preset");
                    return nullptr;
                }
                PresetIndex = engine::Random::Range(kFirstOrdinarySniperPreset, presetLenght);
            }
            return Pick(ActionPresets_SniperCam, PresetIndex, "the sniper list");
        default:
            return nullptr;
    }
}

void AsActionCamera::ClearTarget() {
    Follow = false;
    InAction = false;
    Detected = false;
    HitTarget = false;
    lengthCast = 0.0f;
    ObjectFollowing.reset();
    ObjectLookAtRoot.reset();
    ObjectLookAt.reset();
    LengthMult = 1.0f;
    LookAtOffset = engine::Vector3{};
    FOVTarget = fovTemp;
    FOVspeed = 1.0f;
    CameraOffset = engine::Vector3{};
    disableTouch = false;
}
