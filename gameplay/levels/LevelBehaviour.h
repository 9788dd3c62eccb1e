#pragma once
// The root of every level template. When the level manager has created a level it calls
// LevelInitiate, which sets up, in a fixed order, the sky, the day or night vision mode, one
// cover per waypoint of the level's path, the cover count per weapon mode, the level music, the
// lights and the player's equipment skins.
//
// The level owns its completion event Completed and the completion operation
// LevelCompleteState: the single funnel through which every win and every loss of a level
// passes. The level manager is Completed's only listener and detaches at the first completion,
// so only the first call per level has an effect.
//
// The arrival handler InitializeCover is attached to exactly one cover at a time: the first by
// LevelInitiate, each following one by the player's return to third person after a cleared
// group; it detaches itself from the cover that raised it.
//
// Not made directly: the level templates carry the concrete Controller::Level.

#include <string>
#include <string_view>

#include "core/data/ArmorItem.h"
#include "core/data/ItemType.h"
#include "core/data/WeaponItem.h"
#include "core/data/WeaponType.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/kits/PathTypes.h"

namespace engine {
class GameObject;
class Material;
class NavMeshSurface;
class Registry;
class WaypointMover;
class WaypointPath;
}  // namespace engine

namespace Controller {
class WayPointController;
}

namespace Behaviours {

class CoverBehaviour;

class LevelBehaviour : public Utilities::SingletonBehaviour<LevelBehaviour> {
public:
    static constexpr std::string_view SimpleName = "LevelBehaviour";
    // "Behaviours.LevelBehaviour": every field below and the by-name operations.
    static void Reflect(engine::Registry& registry);

    // The level's completion event, raised by LevelCompleteState with the success flag.
    engine::Event<bool> Completed;

    Items::Visions levelVision = Items::Visions::Default;
    engine::Material* levelSkyBox = nullptr;
    int gunAmmo = 0;
    // The waypoint behaviour found among the level's children at set-up.
    engine::Ref<Controller::WayPointController> playerWaypoint;
    // The level's navigation mesh, rebuilt when the covers are placed.
    engine::Ref<engine::NavMeshSurface> navMeshSurfaces;
    // Bonus level: the return to third person keeps the time scale and aiming as they are, and
    // enemy outlines stay off.
    bool isBonus = false;
    engine::Ref<engine::GameObject> player;
    // The player's skin objects, found by tag at creation.
    engine::Ref<engine::GameObject> playerAssaultWeaponSkin;
    engine::Ref<engine::GameObject> playerSniperWeaponSkin;
    engine::Ref<engine::GameObject> playerGrenadeWeaponSkin;
    engine::Ref<engine::GameObject> playerMachineGunWeaponSkin;
    engine::Ref<engine::GameObject> playerCockpitSkin;
    engine::Ref<engine::GameObject> playerArmorSkin;
    const Items::WeaponItem* chunkScope = nullptr;
    engine::Ref<CoverBehaviour> currentCover;
    // Weapon mode of the cover reached last.
    WeaponType currentWeapon = WeaponType::AssaultRifle;
    // The weapon rig follows a path of its own while aiming (with movePath).
    bool moveState = true;
    engine::Ref<engine::WaypointPath> movePath;
    float moveSpeed = 7.5f;
    engine::PathMode moveType = engine::PathMode::Ignore;
    // What the moving rig keeps facing.
    engine::Ref<engine::Transform> lookATMove;
    bool loopPath = false;
    bool tutorialLevel = false;
    int level_id = 0;
    // Covers of each weapon mode still to be played: counted at set-up, one taken off per
    // cleared enemy group.
    int assaultCoverCount = 0;
    int sniperCoverCount = 0;
    int grenadeCoverCount = 0;
    int machineCoverCount = 0;
    int cockpitRocketCoverCount = 0;
    int cockpitMachineCoverCount = 0;
    // Seconds before the armour's extra time is added.
    float LevelTime = 60.0f;

    // Level set-up; called by the level manager right after the level object is created.
    void LevelInitiate();
    // Raises Completed with SUCCESS when it has a listener. I and S carry a number and a reason
    // from the caller, for the log only.
    void LevelCompleteState(bool success, float i, std::string_view s);
    // Handler of a cover's arrival event: detaches itself from that cover, records the weapon
    // mode and puts the mode's selected scope on the crosshair.
    void InitializeCover(WeaponType weaponType);
    // Dresses the player's skins in the selected equipment and sets up the path movement of the
    // rig the player's current weapon mode uses.
    void InitializePlayer();
    // The selected item of a kind, repairing an empty selection, or one that names no shop entry
    // or an entry of another kind, to the kind's default item first; nullptr when the item is
    // not owned or not of the record kind asked for (armour for GetSelectedWeapon, and back).
    const Items::WeaponItem* GetSelectedWeapon(Enumerations::ItemType itemType);
    const Items::ArmorItem* GetSelectedArmor(Enumerations::ItemType itemType);
    // Vision mode and light set-up, called by LevelInitiate.
    void DayModeState();
    void LightControl();

    // The cover counter of a weapon mode (nullptr for Default).
    int* CoverCountOf(WeaponType weaponType);
    // Puts the arrival handler on the cover the player's mover heads for (the player's return to
    // third person after a cleared group).
    void HookNextCover();
    // The cover at INDEX of the path (nullptr outside it), and the one the mover heads for.
    CoverBehaviour* CoverAt(int index) const;
    CoverBehaviour* CoverAtMover() const;
    // The weapon rig whose path movement a weapon mode uses.
    static int RigIndexFor(WeaponType mode);

    static constexpr WeaponType kWeaponModes[] = {
        WeaponType::AssaultRifle, WeaponType::SniperRifle,   WeaponType::GrenadeLauncher,
        WeaponType::MachineGun,   WeaponType::CockpitRocket, WeaponType::CockpitMachine,
    };

    void Awake() override;

protected:
    LevelBehaviour() = default;

private:
    engine::Delegate<WeaponType> ArrivalHandler();
    const engine::WaypointMover* PlayerMover() const;
    int LastReachedIndex() const;
    void PlayLevelMusic();
    // The selected item id of a kind after the repair (empty without a shop).
    std::string SelectedItemId(Enumerations::ItemType itemType);
    void ShowScope(WeaponType weaponType);
    void DressSkins();
};

}  // namespace Behaviours
