#include "gameplay/levels/LevelBehaviour.h"

#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "engine/ui/Selectable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/kits/SplineFollower.h"
#include "engine/kits/WaypointMover.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "engine/data/Registry.h"
#include "engine/kits/WaypointPath.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Material.h"
#include "gameplay/levels/CoverBehaviour.h"
#include "gameplay/levels/WayPointController.h"

namespace Behaviours {

void LevelBehaviour::Reflect(engine::Registry& registry) {
    registry.Component<LevelBehaviour>("Behaviours.LevelBehaviour")
        .Field("levelVision", &LevelBehaviour::levelVision)
        .Field("levelSkyBox", &LevelBehaviour::levelSkyBox)
        .Field("gunAmmo", &LevelBehaviour::gunAmmo)
        .Field("playerWaypoint", &LevelBehaviour::playerWaypoint)
        .Field("navMeshSurfaces", &LevelBehaviour::navMeshSurfaces)
        .Field("isBonus", &LevelBehaviour::isBonus)
        .Field("player", &LevelBehaviour::player)
        .Field("playerAssaultWeaponSkin", &LevelBehaviour::playerAssaultWeaponSkin)
        .Field("playerSniperWeaponSkin", &LevelBehaviour::playerSniperWeaponSkin)
        .Field("playerGrenadeWeaponSkin", &LevelBehaviour::playerGrenadeWeaponSkin)
        .Field("playerMachineGunWeaponSkin", &LevelBehaviour::playerMachineGunWeaponSkin)
        .Field("playerCockpitSkin", &LevelBehaviour::playerCockpitSkin)
        .Field("playerArmorSkin", &LevelBehaviour::playerArmorSkin)
        .Field("chunkScope", &LevelBehaviour::chunkScope)
        .Field("currentCover", &LevelBehaviour::currentCover)
        .Field("currentWeapon", &LevelBehaviour::currentWeapon)
        .Field("moveState", &LevelBehaviour::moveState)
        .Field("movePath", &LevelBehaviour::movePath)
        .Field("moveSpeed", &LevelBehaviour::moveSpeed)
        .Field("moveType", &LevelBehaviour::moveType)
        .Field("lookATMove", &LevelBehaviour::lookATMove)
        .Field("loopPath", &LevelBehaviour::loopPath)
        .Field("tutorialLevel", &LevelBehaviour::tutorialLevel)
        .Field("level_id", &LevelBehaviour::level_id)
        .Field("assaultCoverCount", &LevelBehaviour::assaultCoverCount)
        .Field("sniperCoverCount", &LevelBehaviour::sniperCoverCount)
        .Field("grenadeCoverCount", &LevelBehaviour::grenadeCoverCount)
        .Field("machineCoverCount", &LevelBehaviour::machineCoverCount)
        .Field("cockpitRocketCoverCount", &LevelBehaviour::cockpitRocketCoverCount)
        .Field("cockpitMachineCoverCount", &LevelBehaviour::cockpitMachineCoverCount)
        .Field("LevelTime", &LevelBehaviour::LevelTime)
        .Method("LevelInitiate", &LevelBehaviour::LevelInitiate)
        .Method("InitializeCover", &LevelBehaviour::InitializeCover)
        .Method("InitializePlayer", &LevelBehaviour::InitializePlayer)
        .Method("DayModeState", &LevelBehaviour::DayModeState)
        .Method("LightControl", &LevelBehaviour::LightControl);
}

void LevelBehaviour::Awake() {
    engine::World& w = world();
    auto byTag = [&w](std::string_view tag) { return engine::Ref<engine::GameObject>(w.FindWithTag(tag)); };
    playerAssaultWeaponSkin = byTag("PlayerAssaultWeaponSkin");
    playerSniperWeaponSkin = byTag("PlayerSniperWeaponSkin");
    playerGrenadeWeaponSkin = byTag("PlayerGrenadeWeaponSkin");
    playerMachineGunWeaponSkin = byTag("PlayerMachineGunWeaponSkin");
    playerCockpitSkin = byTag("PlayerCockpitSkin");
    playerArmorSkin = byTag("PlayerArmorSkin");
}

// The order is the level's contract: the covers must exist (ManageWaypoint) before they are
// counted and before the first one gets the arrival handler, and the vision mode must be settled
// (DayModeState) before the lights read it.
void LevelBehaviour::LevelInitiate() {
    for (WeaponType mode : kWeaponModes) *CoverCountOf(mode) = 0;
    if (levelSkyBox) engine::RenderSettings::Current().set_skybox(levelSkyBox);
    DayModeState();

    playerWaypoint = GetComponentInChildren<Controller::WayPointController>(true);
    if (Controller::WayPointController* waypoints = playerWaypoint.get()) {
        waypoints->ManageWaypoint();
        for (const auto& cover : waypoints->coverIniList)
            if (cover)
                if (int* count = CoverCountOf(cover->weaponType)) ++*count;
    } else {
        engine::log::Error("[Level]: level '" + gameObject().name() + "' has no waypoint path");
    }

    if (const auto* ui = world().FindObjectOfType<Managers::UIManager>())
        if (engine::ui::Button* skip = ui->skipButton.get()) skip->gameObject().SetActive(false);
    PlayLevelMusic();
    if (CoverBehaviour* first = CoverAtMover()) first->currentCoverEvent.Add(ArrivalHandler());
    LightControl();
    InitializePlayer();
}

void LevelBehaviour::PlayLevelMusic() {
    auto audio = Managers::AudioManager::Instance();
    if (!audio || audio->_gameLevelSounds.empty()) return;
    audio->GameSounds(engine::Random::Range(0, static_cast<int>(audio->_gameLevelSounds.size())));
}

void LevelBehaviour::LevelCompleteState(bool success, float i, std::string_view s) {
    engine::log::Info("[Level]: completed, success " + std::string(success ? "true" : "false") + ", " +
                      std::string(s) + " " + std::to_string(i));
    if (!Completed.empty()) Completed.Invoke(success);
}

engine::Delegate<WeaponType> LevelBehaviour::ArrivalHandler() {
    return engine::Delegate<WeaponType>(this, &LevelBehaviour::InitializeCover);
}

CoverBehaviour* LevelBehaviour::CoverAt(int index) const {
    const Controller::WayPointController* waypoints = playerWaypoint.get();
    if (!waypoints || index < 0 || index >= static_cast<int>(waypoints->coverIniList.size())) return nullptr;
    return waypoints->coverIniList[static_cast<std::size_t>(index)].get();
}

const engine::WaypointMover* LevelBehaviour::PlayerMover() const {
    const Controller::WayPointController* waypoints = playerWaypoint.get();
    return waypoints ? waypoints->wp_event.get() : nullptr;
}

CoverBehaviour* LevelBehaviour::CoverAtMover() const {
    const engine::WaypointMover* mover = PlayerMover();
    return mover ? CoverAt(mover->currentPoint()) : nullptr;
}

int LevelBehaviour::LastReachedIndex() const {
    const engine::WaypointMover* mover = PlayerMover();
    return mover ? mover->lastReachedPoint() : -1;
}

void LevelBehaviour::HookNextCover() {
    if (CoverBehaviour* cover = CoverAtMover()) cover->currentCoverEvent.Add(ArrivalHandler());
}

// The handler leaves the cover that raised it: the one the mover reached last (its index has
// already moved on to the next waypoint when the arrival event runs).
void LevelBehaviour::InitializeCover(WeaponType weaponType) {
    if (CoverBehaviour* cover = CoverAt(LastReachedIndex())) cover->currentCoverEvent.Remove(ArrivalHandler());
    currentWeapon = weaponType;
}

int LevelBehaviour::RigIndexFor(WeaponType mode) {
    switch (mode) {
        case WeaponType::SniperRifle: return 1;
        case WeaponType::MachineGun: return 3;
        case WeaponType::CockpitRocket: return 4;
        case WeaponType::CockpitMachine: return 5;
        case WeaponType::AssaultRifle:
        case WeaponType::GrenadeLauncher:
        case WeaponType::Default: break;
    }
    return 0;
}

// The rig's own path while aiming. The grenade launcher shares rig 0's movement, as the
// helicopter's design has it.
void LevelBehaviour::InitializePlayer() {
    Controller::PlayerController* player = Controller::PlayerController::player.get();
    if (!player) return;
    const auto index = static_cast<std::size_t>(RigIndexFor(player->currentWeapon));
    engine::GameObject* rig = index < player->weapons.size() ? player->weapons[index].get() : nullptr;
    engine::SplineFollower* follower = rig ? rig->GetComponentInChildren<engine::SplineFollower>(true) : nullptr;
    if (!follower) return;
    if (moveState && movePath) {
        follower->pathContainer = movePath;
        follower->loopType = loopPath ? engine::PathLoopType::Loop : engine::PathLoopType::None;
        follower->speed = moveSpeed;
        if (moveType == engine::PathMode::Full3D) {
            follower->pathMode = engine::PathMode::Full3D;
            follower->lookAhead = 1.0f;
        }
        if (lookATMove) player->movelookTarget = lookATMove;
    } else if (moveType == engine::PathMode::Ignore) {
        follower->pathMode = engine::PathMode::Ignore;
    }
}

// A looped level (its index beyond the ordered list) draws day or night, unless its design asks
// for thermal or night vision.
void LevelBehaviour::DayModeState() {
    auto manager = Managers::LevelManager::Instance();
    if (!manager) return;
    const bool looped = static_cast<int>(manager->levelNameList.size()) <= Datas::PlayerData::LastPlayedLevel();
    if (!looped || levelVision == Items::Visions::TrijiconThermal || levelVision == Items::Visions::VulcanMGNight)
        return;
    levelVision = engine::Random::Range(0, 2) == 0 ? Items::Visions::Default : Items::Visions::NightDefaultMode;
}

void LevelBehaviour::LightControl() {
    auto manager = Managers::LevelManager::Instance();
    if (!manager) return;
    const LevelBehaviour* level = manager->CurrentLevel.get();
    const Items::Visions vision = level ? level->levelVision : levelVision;
    float intensity = 0.25f;
    engine::Vector2 offset{engine::Random::Range(0.3f, 0.51f), 1.0f};
    if (vision == Items::Visions::Default) {
        intensity = 1.2f;
        offset = {0.1f, 1.0f};
    } else if (vision == Items::Visions::HighLightMode) {
        intensity = 1.5f;
    }
    if (engine::Light* light = manager->environmentLight.get()) light->set_intensity(intensity);
    if (manager->skyDome) manager->skyDome->SetTextureOffset("_MainTex", offset);
}

int* LevelBehaviour::CoverCountOf(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::AssaultRifle: return &assaultCoverCount;
        case WeaponType::SniperRifle: return &sniperCoverCount;
        case WeaponType::GrenadeLauncher: return &grenadeCoverCount;
        case WeaponType::MachineGun: return &machineCoverCount;
        case WeaponType::CockpitRocket: return &cockpitRocketCoverCount;
        case WeaponType::CockpitMachine: return &cockpitMachineCoverCount;
        case WeaponType::Default: break;
    }
    return nullptr;
}

}  // namespace Behaviours
