/*
 * Sets a level up and keeps it in step with the player's progress along the waypoint path.
 * LevelInitiate builds and counts the covers, hooks the first one and prepares vision, lights and
 * equipment. On arrival InitializeCover unhooks itself, records the weapon mode and changes the
 * scope, and HookNextCover later attaches it to the following cover. Scope, skins and arrival all
 * get their items through SelectedItemId, which repairs a bad selection before the inventory is
 * asked. LevelCompleteState reports the end of the level to the listener of Completed.
 */
#include "gameplay/levels/LevelBehaviour.h"

#include <algorithm>
#include <cctype>

#include "core/data/ItemIds.h"
#include "core/data/PlayerData.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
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
    // A tag without an object leaves an empty reference, which DressSkins later skips.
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
    // The counters are registered fields and may arrive with values from the template, so they
    // start from zero here. The unchecked dereference relies on kWeaponModes holding no mode for
    // which CoverCountOf returns nullptr; Default must stay out of that list.
    for (WeaponType mode : kWeaponModes) *CoverCountOf(mode) = 0;
    if (levelSkyBox) engine::RenderSettings::Current().set_skybox(levelSkyBox);
    DayModeState();

    playerWaypoint = GetComponentInChildren<Controller::WayPointController>(true);
    if (Controller::WayPointController* waypoints = playerWaypoint.get()) {
        waypoints->ManageWaypoint();
        // Empty slots and covers in Default mode are not counted. A path with two sniper covers,
        // one empty slot and one Default cover gives sniperCoverCount 2 and leaves the other
        // counters at 0.
        for (const auto& cover : waypoints->coverIniList)
            if (cover)
                if (int* count = CoverCountOf(cover->weaponType)) ++*count;
    } else {
        // Set-up goes on without a path: CoverAtMover then returns nullptr, so no arrival handler
        // is attached, while music, lights and skins are still prepared.
        engine::log::Error("[Level]: level '" + gameObject().name() + "' has no waypoint path");
    }

    if (const auto* ui = world().FindObjectOfType<Managers::UIManager>())
        if (engine::ui::Button* skip = ui->skipButton.get()) skip->gameObject().SetActive(false);
    ViewModels::ShopViewModel::ItemVisionOnLevel(*this);
    PlayLevelMusic();
    if (CoverBehaviour* first = CoverAtMover()) first->currentCoverEvent.Add(ArrivalHandler());
    LightControl();
    InitializePlayer();
}

void LevelBehaviour::PlayLevelMusic() {
    auto audio = Managers::AudioManager::Instance();
    // An empty sound list must stop here, because there would be no valid index to draw below.
    if (!audio || audio->_gameLevelSounds.empty()) return;
    audio->GameSounds(engine::Random::Range(0, static_cast<int>(audio->_gameLevelSounds.size())));
}

void LevelBehaviour::LevelCompleteState(bool success, float i, std::string_view s) {
    engine::log::Info("[Level]: completed, success " + std::string(success ? "true" : "false") + ", " +
                      std::string(s) + " " + std::to_string(i));
    // The log line above is written on every call, so a repeated completion still shows in the log
    // even when no listener is left to hear it.
    if (!Completed.empty()) Completed.Invoke(success);
}

// Attaching and detaching both build the delegate here, from the same object and method, so that
// Remove can match what Add put in.
engine::Delegate<WeaponType> LevelBehaviour::ArrivalHandler() {
    return engine::Delegate<WeaponType>(this, &LevelBehaviour::InitializeCover);
}

// Relies on coverIniList having its slots in the order of the mover's points, since point numbers
// are used directly as indices. An index of -1, one past the end or an empty slot gives nullptr,
// so callers need only one check.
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
    // The -1 for a missing mover lies outside the range CoverAt accepts, so it turns into "no
    // cover" there.
    return mover ? mover->lastReachedPoint() : -1;
}

void LevelBehaviour::HookNextCover() {
    if (CoverBehaviour* cover = CoverAtMover()) cover->currentCoverEvent.Add(ArrivalHandler());
}

// The handler leaves the cover that raised it: the one the mover reached last (its index has
// already moved on to the next waypoint when the arrival event runs).
void LevelBehaviour::InitializeCover(WeaponType weaponType) {
    // If the mover has reached point 2 and already heads for 3, LastReachedIndex gives 2, the
    // cover holding the handler. CoverAtMover would give 3 here and leave the handler attached to
    // cover 2.
    if (CoverBehaviour* cover = CoverAt(LastReachedIndex())) cover->currentCoverEvent.Remove(ArrivalHandler());
    // The results are dropped on purpose: the calls matter for the repair inside SelectedItemId,
    // which puts all six weapon selections in order. ShowScope below would repair only the kind of
    // the current mode.
    for (Enumerations::ItemType kind : {Enumerations::ItemType::AssaultGun, Enumerations::ItemType::SniperGun,
                                        Enumerations::ItemType::GrenadeGun, Enumerations::ItemType::MachineGun,
                                        Enumerations::ItemType::CockpitRocket, Enumerations::ItemType::CockpitMachine})
        GetSelectedWeapon(kind);
    currentWeapon = weaponType;
    ShowScope(weaponType);
}

namespace {

// The kind's selection in player data, and the shop category of the kind (the same numbers).
std::string StoredSelection(Enumerations::ItemType kind) {
    using Enumerations::ItemType;
    using Datas::PlayerData;
    // There is no default label, so a compiler can warn when a new kind is added without a case. A
    // value outside the enum falls through to the empty string, which SelectedItemId treats as a
    // missing selection.
    switch (kind) {
        case ItemType::AssaultGun: return PlayerData::SelectedAssaultWeapon();
        case ItemType::SniperGun: return PlayerData::SelectedSniperWeapon();
        case ItemType::GrenadeGun: return PlayerData::SelectedGrenadeLauncher();
        case ItemType::MachineGun: return PlayerData::SelectedMachineGunWeapon();
        case ItemType::Armor: return PlayerData::SelectedArmor();
        case ItemType::CockpitRocket: return PlayerData::SelectedCockpitRocketWeapon();
        case ItemType::CockpitMachine: return PlayerData::SelectedCockpitMachineWeapon();
    }
    return {};
}

Enumerations::ShopItemCategory CategoryOf(Enumerations::ItemType kind) {
    // The cast holds only while both enums keep matching numbers. If one were renumbered alone,
    // valid selections would seem to belong to another category and be replaced by the default
    // item.
    return static_cast<Enumerations::ShopItemCategory>(static_cast<int>(kind));
}

bool Blank(const std::string& text) {
    // An empty string counts as blank, since all_of is true for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

Enumerations::ItemType KindOf(WeaponType mode) {
    using Enumerations::ItemType;
    switch (mode) {
        case WeaponType::SniperRifle: return ItemType::SniperGun;
        case WeaponType::GrenadeLauncher: return ItemType::GrenadeGun;
        case WeaponType::MachineGun: return ItemType::MachineGun;
        case WeaponType::CockpitRocket: return ItemType::CockpitRocket;
        case WeaponType::CockpitMachine: return ItemType::CockpitMachine;
        case WeaponType::AssaultRifle:
        case WeaponType::Default: break;
    }
    // Default shares the assault gun with AssaultRifle; ShowScope returns before asking for it.
    return ItemType::AssaultGun;
}

template <class T>
T* FindInScene() {
    // Takes the current world instead of a component's own, and gives nullptr when there is none,
    // so callers need only test the result.
    const engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<T>() : nullptr;
}

}  // namespace

std::string LevelBehaviour::SelectedItemId(Enumerations::ItemType itemType) {
    Managers::ShopManager* shop = FindInScene<Managers::ShopManager>();
    // Without a shop a selection can be neither checked nor repaired, so the stored one stays
    // untouched and the empty id makes both item getters return nullptr.
    if (!shop) return {};
    std::string id = StoredSelection(itemType);
    const Models::ShopItemModel* entry = Blank(id) ? nullptr : shop->Find(id);
    // The category test catches an id that exists but sits under the wrong kind. An armour id
    // stored as the sniper selection is found by the shop, fails the comparison and is replaced by
    // the sniper default, which is unlocked before it is selected.
    if (!entry || entry->Category() != CategoryOf(itemType)) {
        id = std::string(Datas::ItemIds::Fallback(itemType));
        shop->UnlockItem(id);
        shop->SetSelected(CategoryOf(itemType), id);
    }
    return id;
}

const Items::WeaponItem* LevelBehaviour::GetSelectedWeapon(Enumerations::ItemType itemType) {
    // Armour is turned away before SelectedItemId runs, so a call with the wrong kind does not
    // touch the armour selection.
    if (itemType == Enumerations::ItemType::Armor) return nullptr;
    const std::string id = SelectedItemId(itemType);
    const Managers::InventoryManager* inventory = FindInScene<Managers::InventoryManager>();
    // The dynamic_cast covers two cases at once: a null record stays null, and a record that is
    // not a weapon becomes nullptr.
    return inventory && !id.empty() ? dynamic_cast<const Items::WeaponItem*>(inventory->GetItemData(id)) : nullptr;
}

const Items::ArmorItem* LevelBehaviour::GetSelectedArmor(Enumerations::ItemType itemType) {
    // Unlike GetSelectedWeapon, this has no check on the kind: a weapon kind passed in still gets
    // its selection repaired before the cast rejects the weapon record.
    const std::string id = SelectedItemId(itemType);
    const Managers::InventoryManager* inventory = FindInScene<Managers::InventoryManager>();
    return inventory && !id.empty() ? dynamic_cast<const Items::ArmorItem*>(inventory->GetItemData(id)) : nullptr;
}

// The crosshair's scope picture is the first raw image below the screen manager's crosshair; an
// item not owned leaves it as it is.
void LevelBehaviour::ShowScope(WeaponType weaponType) {
    // Default names no weapon of its own, and KindOf would turn it into the assault gun, so the
    // present scope picture is kept instead.
    if (weaponType == WeaponType::Default) return;
    const Managers::UIManager* ui = FindInScene<Managers::UIManager>();
    const engine::GameObject* crossHair = ui ? ui->crossHair.get() : nullptr;
    engine::ui::RawImage* scope = crossHair ? crossHair->GetComponentInChildren<engine::ui::RawImage>(true) : nullptr;
    const Items::WeaponItem* item = GetSelectedWeapon(KindOf(weaponType));
    if (!scope || !item) return;
    scope->texture = item->weaponScope;
    if (weaponType == WeaponType::SniperRifle) {
        scope->transform().set_localScale({1.5f, 1.5f, 1.5f});
        scope->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// Each skin shows the texture of its selected item on its shared material ("_BaseMap"); the
// cockpit shows the cockpit rocket's.
void LevelBehaviour::DressSkins() {
    using Enumerations::ItemType;
    // Takes the common ItemData base so that armour and weapons go through the same steps. A
    // missing skin, renderer, material or item leaves the texture as it was. Because the material
    // is shared, the new texture shows on every renderer using that material.
    auto dress = [](const engine::Ref<engine::GameObject>& skin, const Datas::ItemData* item) {
        engine::GameObject* go = skin.get();
        auto* renderer = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
        engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
        if (material && item) material->SetTexture("_BaseMap", item->texture);
    };
    dress(playerArmorSkin, GetSelectedArmor(ItemType::Armor));
    dress(playerAssaultWeaponSkin, GetSelectedWeapon(ItemType::AssaultGun));
    dress(playerSniperWeaponSkin, GetSelectedWeapon(ItemType::SniperGun));
    dress(playerGrenadeWeaponSkin, GetSelectedWeapon(ItemType::GrenadeGun));
    dress(playerMachineGunWeaponSkin, GetSelectedWeapon(ItemType::MachineGun));
    dress(playerCockpitSkin, GetSelectedWeapon(ItemType::CockpitRocket));
}

// The result is an index into the player's weapons list. AssaultRifle, GrenadeLauncher and Default
// all give 0, and 2 is never returned, so the order of that list must match these numbers.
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
    // Comes before the player check, because the skins were found by tag and do not need the
    // controller.
    DressSkins();
    Controller::PlayerController* player = Controller::PlayerController::player.get();
    if (!player) return;
    const auto index = static_cast<std::size_t>(RigIndexFor(player->currentWeapon));
    // The bounds check covers a player with fewer rigs than modes: with four rigs, CockpitRocket
    // asks for index 4, gets no rig, and the path movement is left alone.
    engine::GameObject* rig = index < player->weapons.size() ? player->weapons[index].get() : nullptr;
    engine::SplineFollower* follower = rig ? rig->GetComponentInChildren<engine::SplineFollower>(true) : nullptr;
    if (!follower) return;
    if (moveState && movePath) {
        follower->pathContainer = movePath;
        follower->loopType = loopPath ? engine::PathLoopType::Loop : engine::PathLoopType::None;
        follower->speed = moveSpeed;
        // Only Full3D changes the follower's mode in this branch. With any other moveType,
        // including the default Ignore, the follower gets the path, loop type and speed but keeps
        // its own mode and look-ahead.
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
    // With 20 names in the ordered list, a last played index of 19 is still an ordered level,
    // while 20 is the first looped one.
    const bool looped = static_cast<int>(manager->levelNameList.size()) <= Datas::PlayerData::LastPlayedLevel();
    if (!looped || levelVision == Items::Visions::TrijiconThermal || levelVision == Items::Visions::VulcanMGNight)
        return;
    // The draw is stored in levelVision, so every later reader sees the same choice. It also
    // overwrites a designed HighLightMode, as only the two modes tested above are kept.
    levelVision = engine::Random::Range(0, 2) == 0 ? Items::Visions::Default : Items::Visions::NightDefaultMode;
}

void LevelBehaviour::LightControl() {
    auto manager = Managers::LevelManager::Instance();
    if (!manager) return;
    const LevelBehaviour* level = manager->CurrentLevel.get();
    // Prefers the manager's current level and falls back to this level's own vision while
    // CurrentLevel is empty.
    const Items::Visions vision = level ? level->levelVision : levelVision;
    // The starting values are the dark ones, kept by every mode not named below: NightDefaultMode
    // gets intensity 0.25 and a random horizontal sky offset starting at 0.3. HighLightMode raises
    // only the intensity, to 1.5, and keeps the random offset; Default replaces both.
    float intensity = 0.25f;
    engine::Vector2 offset{engine::Random::Range(0.3f, 0.51f), 1.0f};
    if (vision == Items::Visions::Default) {
        intensity = 1.2f;
        offset = {0.1f, 1.0f};
    } else if (vision == Items::Visions::HighLightMode) {
        intensity = 1.5f;
    }
    // Light and sky dome are checked separately, so a scene with only one of them still gets that
    // half of the set-up.
    if (engine::Light* light = manager->environmentLight.get()) light->set_intensity(intensity);
    if (manager->skyDome) manager->skyDome->SetTextureOffset("_MainTex", offset);
}

// Hands out the address of the counter itself, so a caller can count up at set-up or down during
// play without its own switch. The pointer refers into this level and must not be kept after the
// level is destroyed; callers passing an arbitrary mode have to test for nullptr.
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
