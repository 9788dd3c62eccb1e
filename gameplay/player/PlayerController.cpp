/*
 * Flies the player's helicopter along the waypoints of a level, stops it at covers for
 * first-person aiming, and afterwards sends it on or ends the level. CoverStopAnim prepares a stop
 * (weapon rig, ammunition, look target, mover), a tap seen by Update or a finished skip starts
 * FPSOpen, and OpenTps puts the rig away and chooses between MoveForwardFront and the end-of-level
 * result. These steps share currentWeapon, fpsModGameObject, lookTarget and the flags isGunControl
 * and fpsOpening_, so a stop has to be prepared before its aiming view opens. The timed steps are
 * coroutines, which look managers, camera and rig up again after a wait because these may have
 * gone or changed meanwhile.
 */
#include "gameplay/player/PlayerController.h"

#include "core/data/PlayerData.h"
#include "core/media/AudioManager.h"
#include "core/ui/UIModule.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/kits/SplineFollower.h"
#include "engine/kits/WaypointMover.h"
#include "engine/ui/EventSystem.h"
#include "core/media/VibrationManager.h"
#include "core/flow/EndControl.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "engine/ui/Selectable.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/tutorial/SniperTutorialBehaviour.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "services/ads/AdControls.h"
#include "progression/results/DefeatViewModel.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/killcam/CameraFollow.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/PathController.h"

namespace Controller {

namespace {

using Miscellaneous::Camera::CameraFollow;

// The third-person follow camera of the scene, when it has one.
CameraFollow* FollowCamera() { return CameraFollow::cam.get(); }

void PointFollowCamera(const engine::Vector3& offset, float smoothTime) {
    if (CameraFollow* cam = FollowCamera()) {
        cam->Offset = offset;
        cam->SmoothTime = smoothTime;
    }
}

// Leaves SmoothTime as it is, so the death and bonus views move at whatever pace was set before,
// unlike the views set through PointFollowCamera.
void SetFollowCameraOffset(const engine::Vector3& offset) {
    if (CameraFollow* cam = FollowCamera()) cam->Offset = offset;
}

}  // namespace

// The members are registered under string names, so anything that refers to one by name depends on
// the exact spelling. Running state such as fpsOpening_ and _enemy is not registered.
void PlayerController::Reflect(engine::Registry& registry) {
    registry.Component<PlayerController>("Controller.PlayerController")
        .Field("isAction", &PlayerController::isAction)
        .Field("isGunControl", &PlayerController::isGunControl)
        .Field("_animationController", &PlayerController::_animationController)
        .Field("currSpeed", &PlayerController::currSpeed)
        .Field("currentRunAnim", &PlayerController::currentRunAnim)
        .Field("mForwardpauseTime", &PlayerController::mForwardpauseTime)
        .Field("TpsCam", &PlayerController::TpsCam)
        .Field("tpsCharacter", &PlayerController::tpsCharacter)
        .Field("startRot", &PlayerController::startRot)
        .Field("weapons", &PlayerController::weapons)
        .Field("currentWeapon", &PlayerController::currentWeapon)
        .Field("previousWeapon", &PlayerController::previousWeapon)
        .Field("fpsModGameObject", &PlayerController::fpsModGameObject)
        .Field("paths", &PlayerController::paths)
        .Field("lookTarget", &PlayerController::lookTarget)
        .Field("lookControl", &PlayerController::lookControl)
        .Field("movelookTarget", &PlayerController::movelookTarget)
        .Field("health", &PlayerController::health)
        .Field("dead", &PlayerController::dead)
        .Field("healthCrate", &PlayerController::healthCrate)
        .Field("healthDrop", &PlayerController::healthDrop)
        .Field("healthSmoke", &PlayerController::healthSmoke)
        .Field("varhealthSmoke", &PlayerController::varhealthSmoke)
        .Field("enemyBullet", &PlayerController::enemyBullet)
        .Field("enemyRocketBullet", &PlayerController::enemyRocketBullet)
        .Field("enemyBlood", &PlayerController::enemyBlood)
        .Field("ragdollHeli", &PlayerController::ragdollHeli)
        .Field("timeShow", &PlayerController::timeShow)
        .Field("saveCamPos", &PlayerController::saveCamPos)
        .Field("topbar", &PlayerController::topbar)
        .Field("heliRadio", &PlayerController::heliRadio)
        .Field("_audioManager", &PlayerController::_audioManager)
        .Field("velocity", &PlayerController::velocity)
        .Field("RotationSpeed", &PlayerController::RotationSpeed)
        .Method("MoveForwardFront", &PlayerController::MoveForwardFront)
        .Method("FPSOpen", &PlayerController::FPSOpen)
        .Method("OpenTps", &PlayerController::OpenTps)
        .Method("DeadTps", &PlayerController::DeadTps)
        .Method("DeadBomb", &PlayerController::DeadBomb)
        .Method("TargetPathChange", &PlayerController::TargetPathChange)
        .Method("FirstCoverLook", &PlayerController::FirstCoverLook)
        .Method("bonusShowTps", &PlayerController::bonusShowTps)
        .Method("PlayerReset", &PlayerController::PlayerReset)
        .Method("SkipButtonControl", &PlayerController::SkipButtonControl)
        .Method("SpawnHealthCrate", &PlayerController::SpawnHealthCrate)
        .Method("DestroyFx", &PlayerController::DestroyFx);
}

// Looked up on the object at each call and may be null; the callers test the result before they
// use it.
engine::WaypointMover* PlayerController::Mover() const { return GetComponent<engine::WaypointMover>(); }

// Null both when no top bar has been found and when the one found has no model, so callers need a
// single test.
Models::TopBarModel* PlayerController::TopBar() const {
    const ViewModels::TopBarViewModel* bar = topbar.get();
    return bar ? bar->Model() : nullptr;
}

Views::TopBarView* PlayerController::TopBarView() const {
    const ViewModels::TopBarViewModel* bar = topbar.get();
    return bar ? bar->View() : nullptr;
}

// A registry without the top bar (a scene still being built) leaves the one found before.
void PlayerController::FindTopBar() {
    // CoverStopAnim repeats this search at each stop, so a bar that was not registered yet at
    // Start is picked up later.
    if (auto module = Kalmora::Core::UIModule::Instance())
        if (auto bar = module->Get<ViewModels::TopBarViewModel>()) topbar = bar;
}

void PlayerController::ShowClipBlock(bool shown) const {
    if (Views::TopBarView* view = TopBarView())
        if (engine::GameObject* clip = view->clipObj.get()) clip->SetActive(shown);
}

void PlayerController::PlayAnimation(const std::string& state) const {
    if (AnimationController* animation = _animationController.get()) animation->ChangeAnimStateString(state);
}

void PlayerController::SetEngineVolume(float volume) const {
    if (auto* engineSound = GetComponent<engine::AudioSource>()) engineSound->set_volume(volume);
}

// Entries 0 and 1 are the lines PlayCoverMusic chooses from at a cover, and entry 2 is the one
// MoveForwardFront plays when the flight goes on.
void PlayerController::PlayRadio(std::size_t entry) const {
    engine::AudioSource* radio = heliRadio.get();
    const Managers::AudioManager* audio = _audioManager.get();
    if (!radio || !audio) return;
    // A bank shorter than the radio lines the flight uses stays silent instead of reading past it.
    if (entry >= audio->_radioSounds.size() || !audio->_radioSounds[entry]) return;
    radio->set_clip(audio->_radioSounds[entry]);
    radio->Play();
}

engine::GameObject* PlayerController::Rig() const { return fpsModGameObject.get(); }

// No rig counts as not active. A true result therefore also means that Rig() is not null, which
// Update relies on when it dereferences it.
bool PlayerController::RigActive() const {
    const engine::GameObject* rig = Rig();
    return rig && rig->activeSelf();
}

void PlayerController::ShowThirdPerson(bool shown) const {
    if (engine::GameObject* model = tpsCharacter.get()) model->SetActive(shown);
}

// The screen manager of the game scene, when there is one (a scene built in code has none).
Managers::UIManager* PlayerController::Ui() {
    const engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<Managers::UIManager>() : nullptr;
}

// PICK is called only with an existing screen manager and may itself return null; in both cases
// nothing is shown or hidden. The small functions below are written to be passed here.
void PlayerController::ShowUi(engine::GameObject* (*pick)(Managers::UIManager&), bool shown) {
    Managers::UIManager* ui = Ui();
    if (engine::GameObject* go = ui ? pick(*ui) : nullptr) go->SetActive(shown);
}

engine::GameObject* PlayerController::CrossHair(Managers::UIManager& ui) { return ui.crossHair.get(); }
engine::GameObject* PlayerController::ZoomCrossHair(Managers::UIManager& ui) { return ui.zoomCrossHairUI.get(); }
engine::GameObject* PlayerController::TapToPlay(Managers::UIManager& ui) { return ui.tapToPlay.get(); }
// The manager holds the button component, while showing and hiding works on the game object that
// carries it.
engine::GameObject* PlayerController::SkipButton(Managers::UIManager& ui) {
    engine::ui::Button* button = ui.skipButton.get();
    return button ? &button->gameObject() : nullptr;
}

// The static player refers to the instance that woke last. Starting previousWeapon at Default
// makes the first armed cover count as a change of weapon, so PlayCoverMusic can start a track
// there.
void PlayerController::Awake() {
    if (!_animationController) _animationController = GetComponent<AnimationController>();
    player = this;
    paths = PathController::pathController;
    startRot = transform().rotation();
    previousWeapon = Behaviours::WeaponType::Default;
}

// References that are already set are kept and only empty ones are looked up. The health goes both
// into the field and onto the top bar, because the bar holds its own value and does not read the
// field.
void PlayerController::Start() {
    if (!_audioManager) _audioManager = Managers::AudioManager::Instance();
    if (!topbar) FindTopBar();
    health = Datas::PlayerData::PlayerHealth();
    if (auto* mover = Mover()) mover->ChangeSpeed(Datas::PlayerData::HelicopterSpeed());
    if (Models::TopBarModel* bar = TopBar()) bar->Health.set_Value(health);
    if (Managers::AudioManager* audio = _audioManager.get()) {
        if (auto* engineSound = GetComponent<engine::AudioSource>()) audio->Register(engineSound);
        audio->Register(heliRadio);
    }
    isAction = false;
    ShowClipBlock(false);
    if (Managers::UIManager* ui = Ui())
        if (engine::ui::Button* skip = ui->skipButton.get())
            skip->onClick.Add(engine::Delegate<>(this, &PlayerController::SkipButtonControl));
}

// A tap opens first-person aiming only at a cover (isGunControl) while the rig is put away; a
// tap on the interface (a button of the top bar, say) never does.
void PlayerController::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        ShowUi(&TapToPlay, false);
        const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        const bool onInterface = events && (events->IsPointerOverGameObject() ||
                                            (selected && selected->layer() == kInterfaceLayer));
        // The list is read at the moment of the tap: with no enemy manager or an empty list the
        // aiming view stays closed, since there would be nothing to aim at.
        auto enemies = Managers::EnemyManager::Instance();
        const bool enemiesLive = enemies && !enemies->enemyList.empty();
        if (!onInterface && !selected && isGunControl && !RigActive() && enemiesLive && !fpsOpening_) {
            // Set before the coroutine starts, because the rig becomes active only after the
            // camera move and RigActive() cannot block a second tap until then. The argument 0
            // selects the slow opening of one second.
            fpsOpening_ = true;
            StartCoroutine(FPSOpen(0.0f));
        }
    }
    // Runs in each frame spent at a cover, not only on a tap, so a listener must either remove
    // itself or bear being called repeatedly.
    if (isGunControl)
        if (auto* tutorial = Behaviours::Tutorial::SniperTutorialBehaviour::sniperTutorial.get();
            tutorial && !tutorial->OnStartAction.empty())
            tutorial->OnStartAction.Invoke();
    const float dt = engine::Time::deltaTime();
    if (lookControl)
        if (const engine::Transform* target = lookTarget.get()) {
            const engine::Vector3 here = transform().position();
            // The target is taken at the helicopter's own height, which keeps the direction
            // horizontal: the helicopter turns towards the target without pitching up or down.
            const engine::Vector3 there{target->position().x, here.y, target->position().z};
            const engine::Vector3 direction = there - here;
            // A target straight above or below leaves a zero vector, which has no direction to
            // look along. Otherwise each frame closes a share of the remaining angle: with dt =
            // 0.02 the factor is 0.04, so the turn is quick at first and eases out.
            if (direction.sqrMagnitude() > 0.0f)
                transform().set_rotation(engine::Quaternion::Slerp(
                    transform().rotation(), engine::Quaternion::LookRotation(direction, engine::Vector3::up), 2.0f * dt));
        }
    // The open rig turns on its own, here with the height difference included, so it can pitch as
    // well. A RotationSpeed of 0 switches this off; with a speed of 3 and dt = 0.02 the factor is
    // 0.06.
    if (const engine::Transform* target = movelookTarget.get(); target && RigActive() && RotationSpeed > 0.0f) {
        engine::Transform& rig = Rig()->transform();
        const engine::Vector3 direction = target->position() - rig.position();
        if (direction.sqrMagnitude() > 0.0f)
            rig.set_rotation(engine::Quaternion::Slerp(rig.rotation(), engine::Quaternion::LookRotation(direction),
                                                       dt * RotationSpeed));
    }
}

// Gives the stored ammunition of a mode, and 0 for Default or a value outside the listed cases. A
// new weapon mode needs its own case here, or the top bar starts at 0 for it.
int PlayerController::AmmunitionOf(Behaviours::WeaponType mode) {
    switch (mode) {
        case Behaviours::WeaponType::AssaultRifle: return Datas::PlayerData::AssaultAmmo();
        case Behaviours::WeaponType::SniperRifle: return Datas::PlayerData::SniperAmmo();
        case Behaviours::WeaponType::GrenadeLauncher: return Datas::PlayerData::GrenadeAmmo();
        case Behaviours::WeaponType::MachineGun: return Datas::PlayerData::MachineGunAmmo();
        case Behaviours::WeaponType::CockpitRocket: return Datas::PlayerData::CockpitRocketAmmo();
        case Behaviours::WeaponType::CockpitMachine: return Datas::PlayerData::CockpitMachineAmmo();
        case Behaviours::WeaponType::Default: break;
    }
    return 0;
}

// Prepares a stop at a cover without opening the aiming view; ISCONTROL decides whether a tap may
// do that. RUNANIM and SMOOTHTIME are only stored here: MoveForwardFront uses them later as the
// animation and the pause of the departure.
void PlayerController::CoverStopAnim(Behaviours::WeaponType weaponType, float pauseTime, const std::string& stopAnim,
                                     const std::string& runAnim, bool isControl, float smoothTime,
                                     const engine::Vector3& fpscamAlign) {
    currentWeapon = weaponType;
    FindTopBar();
    if (!_audioManager) _audioManager = Managers::AudioManager::Instance();
    ShowUi(&ZoomCrossHair, weaponType == Behaviours::WeaponType::SniperRifle);
    // A stop with Default keeps the rig and the bullet display of the cover before.
    if (weaponType != Behaviours::WeaponType::Default) {
        // The number of the weapon mode is the index into weapons, so the order of that list must
        // match the enum. A mode beyond the end of the list clears the rig instead of leaving the
        // wrong one: with three entries, a mode numbered 3 gets none.
        const auto index = static_cast<std::size_t>(weaponType);
        fpsModGameObject = index < weapons.size() ? weapons[index] : engine::Ref<engine::GameObject>{};
        if (Models::TopBarModel* bar = TopBar()) bar->Bullet.set_Value(AmmunitionOf(weaponType));
        if (Views::TopBarView* view = TopBarView()) view->ShowBulletType(weaponType);
    }
    SetEngineVolume(0.074f);
    // Must come before lookControl is set: for the first enemy group this call ends in
    // FirstCoverLook, which switches lookControl off, and the next line has to switch it on again.
    TargetPathChange();
    lookControl = true;
    isGunControl = isControl;
    // Both positions are local ones and are added without conversion, so the rig lands beside the
    // helicopter only if the two share the same parent space.
    if (engine::GameObject* rig = Rig()) rig->transform().set_localPosition(transform().localPosition() + fpscamAlign);
    if (auto* mover = Mover()) {
        // A positive time is a timed pause, with the speed lowered to 1 for the way after it; zero
        // or less stops the mover with no time limit. MoveForwardFront puts the normal speed back.
        if (pauseTime > 0.0f) {
            mover->Pause(pauseTime);
            mover->ChangeSpeed(1.0f);
        } else {
            mover->Stop();
        }
    }
    PlayAnimation(stopAnim);
    currentRunAnim = runAnim;
    mForwardpauseTime = smoothTime;
    if (const Behaviours::LevelBehaviour* level = CurrentLevel(); level && level->tutorialLevel)
        if (auto tutorials = Managers::TutorialManager::Instance()) tutorials->OnLevelLoadedTutorial();
}

void PlayerController::FaceLookTarget(engine::GameObject& rig) const {
    if (const engine::Transform* target = lookTarget.get()) rig.transform().LookAt(target->position());
}

// A second tap while the view is still opening is ignored (fpsOpening_), so one cover opens the
// aiming view once.
engine::Routine PlayerController::FPSOpen(float time) {
    // TIME is not a delay but selects the kind of opening. 1 hides the helicopter at once and aims
    // the rig beforehand, as after a skip; 0 gives a camera move of one second; any other value, 1
    // included, gives a quarter of a second.
    fpsOpening_ = true;
    if (time == 1.0f) {
        ShowThirdPerson(false);
        if (engine::GameObject* rig = Rig()) FaceLookTarget(*rig);
    }
    engine::Time::set_fixedDeltaTime(0.02f);
    const float smoothTime = time == 0.0f ? 1.0f : 0.25f;
    PointFollowCamera(kAimingCameraOffset, smoothTime);
    co_await engine::WaitForSeconds{smoothTime};

    ShowUi(&SkipButton, false);
    ShowThirdPerson(false);
    // Aimed only now, or once more after a skip, because the helicopter may have turned during the
    // wait. The rig is turned before it is activated, so it does not appear facing the old way.
    if (engine::GameObject* rig = Rig()) {
        FaceLookTarget(*rig);
        rig->SetActive(true);
    }
    ShowUi(&CrossHair, true);
    // From here the helicopter holds its heading. The opening flag may be cleared now because the
    // active rig takes over the task of refusing further taps.
    lookControl = false;
    fpsOpening_ = false;
    if (auto enemies = Managers::EnemyManager::Instance()) {
        const Behaviours::LevelBehaviour* level = CurrentLevel();
        // Enemies are outlined except on a bonus level; with no current level they are outlined
        // too.
        enemies->EnemyOutlineState(!(level && level->isBonus));
        if (engine::GameObject* rig = Rig())
            if (auto* follower = rig->GetComponentInChildren<engine::SplineFollower>(true)) {
                // The rig rides only a path the level gives it (moveState together with movePath).
                if (level && level->moveState && level->movePath) follower->StartMove();
                else follower->Stop();
            }
        // All enemies present get the gun change first, and only then is the one at the front of
        // the list given its automatic shot control.
        for (EnemyAdvanced* enemy : world().FindObjectsOfType<EnemyAdvanced>()) enemy->GunActionChange();
        if (!enemies->enemyList.empty())
            if (engine::GameObject* first = enemies->enemyList.front().get())
                if (auto* enemy = first->GetComponent<EnemyAdvanced>()) enemy->AutoShotControl();
    }
    ListenToHitEffects();
    PlayCoverMusic();
    _carDriveEvent.Invoke(true);
    ShowClipBlock(true);
    // The bar then shows what is left in the active gun's clip. If no gun is active or its type is
    // not the current mode, the ammunition set by CoverStopAnim stays on display.
    if (Models::TopBarModel* bar = TopBar())
        if (const Gun* gun = Gun::ActiveGun(); gun && gun->weaponType == currentWeapon) bar->Bullet.set_Value(gun->Clip);
    PlayAnimation("Empty");
}

Behaviours::LevelBehaviour* PlayerController::CurrentLevel() {
    auto manager = Managers::LevelManager::Instance();
    return manager ? manager->CurrentLevel.get() : nullptr;
}

// The enemy manager's explicit look target wins; otherwise the position of the group numbered
// spawnOpenCounter is used. With a counter outside the list, lookTarget ends up empty and the
// helicopter keeps its heading. Without an enemy manager the old target stays.
void PlayerController::TargetPathChange() {
    auto enemies = Managers::EnemyManager::Instance();
    if (!enemies) return;
    lookTarget = enemies->ChangelookAt;
    if (!lookTarget) {
        const Controller::EnemyController* groups = Controller::EnemyController::enemy.get();
        const int index = enemies->spawnOpenCounter;
        if (groups && index >= 0 && index < static_cast<int>(groups->enemyPosList.size()))
            if (const engine::GameObject* group = groups->enemyPosList[static_cast<std::size_t>(index)].get())
                lookTarget = &group->transform();
    }
    if (enemies->spawnOpenCounter == 0) FirstCoverLook();
}

// Turns in one step rather than gradually, and switches lookControl off so that Update does not
// turn the helicopter as well. From (0, 10, 0) a target at (3, 2, 4) gives the direction (3, 0,
// 4).
void PlayerController::FirstCoverLook() {
    lookControl = false;
    const engine::Transform* target = lookTarget.get();
    if (!target) return;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 direction{target->position().x - here.x, 0.0f, target->position().z - here.z};
    if (direction.sqrMagnitude() > 0.0f) transform().set_rotation(engine::Quaternion::LookRotation(direction));
}

// The defeat popup's continue was paid for with a video: the retry starts stronger.
bool PlayerController::ContinuedByVideo() {
    auto module = Kalmora::Core::UIModule::Instance();
    auto defeat = module ? module->Get<ViewModels::DefeatViewModel>() : engine::Ref<ViewModels::DefeatViewModel>{};
    const Models::DefeatModel* model = defeat ? defeat->Model() : nullptr;
    return model && model->AdSuccess;
}

// A scene without a game manager counts as played by the health rule, so OpenTps still gets a
// result there.
bool PlayerController::HealthRule() {
    const engine::World* world = engine::World::CurrentOrNull();
    const Managers::GameManager* game = world ? world->FindObjectOfType<Managers::GameManager>() : nullptr;
    return !game || Managers::HasFlag(game->EndControl, Managers::EndControl::Health);
}

// The clip rule is the enemy side's link to the game manager, so that the guns and the enemy
// manager always read the same rule.
bool PlayerController::ClipRule() { return BattleLinks::ClipRule(); }

// A loss needs both a group left over and a used-up resource that the active rules watch. With
// both rules on, health 40 and clip 0, the result is false while groups are left and true once
// none is. With neither rule the result is empty and the caller decides.
std::optional<bool> PlayerController::EndOfPathResult(bool healthRule, bool clipRule, bool groupsLeft, float health,
                                                      int clip) {
    if (healthRule && clipRule) return !(groupsLeft && (health <= 0.0f || clip <= 0));
    if (healthRule) return !(groupsLeft && health <= 0.0f);
    if (clipRule) return !(groupsLeft && clip <= 0);
    return std::nullopt;
}

// Health exactly 0 still flies on. A level that ends here with a loss (or with the helicopter
// shot down while no rule decides) is left to the defeat flow: the fly-away starts only for a
// level that is not lost, so a lost level never flies off for ever instead of reaching the
// defeat popup.
engine::Routine PlayerController::OpenTps(float time) {
    engine::Time::set_fixedDeltaTime(0.02f);
    Behaviours::LevelBehaviour* level = CurrentLevel();
    if (level) level->HookNextCover();
    ShowUi(&TapToPlay, false);
    // A level without its own move target leaves the previous one in force.
    if (level && level->lookATMove) movelookTarget = level->lookATMove;
    // A bonus level keeps its time scale, heading and gun control through the change of view.
    // Otherwise the scale goes back to 1 before the wait below, which runs on scaled time.
    if (!(level && level->isBonus)) {
        engine::Time::set_timeScale(1.0f);
        if (const engine::WaypointMover* mover = Mover())
            if (const engine::Transform* next = mover->nextWaypoint()) {
                const engine::Vector3 direction = next->position() - transform().position();
                if (direction.sqrMagnitude() > 0.0f) transform().set_rotation(engine::Quaternion::LookRotation(direction));
            }
        lookControl = false;
        isGunControl = false;
    }
    PointFollowCamera(saveCamPos, 0.25f);
    co_await engine::WaitForSeconds{time};

    if (engine::GameObject* rig = Rig()) rig->SetActive(false);
    ShowThirdPerson(true);
    ShowUi(&CrossHair, false);
    auto enemies = Managers::EnemyManager::Instance();
    // A missing enemy manager counts as no groups left, which leads to the end of the level and
    // not to another leg.
    const int groupsLeft = enemies ? enemies->currentLevel_enemyCounter : 0;
    if (health >= 0.0f && groupsLeft >= 1 && !dead) {
        MoveForwardFront();
    } else {
        const Gun* gun = Gun::ActiveGun();
        // Having no active gun is treated like an empty clip, so under the clip rule it loses the
        // level while groups are left.
        std::optional<bool> result =
            EndOfPathResult(HealthRule(), ClipRule(), groupsLeft > 0, health, gun ? gun->Clip : 0);
        // With no rule set, only health below 0 counts as a loss. At health 20 the result stays
        // empty: no completion is reported, but the fly-away still starts.
        if (!result && health < 0.0f) result = false;
        if (result && level) level->LevelCompleteState(*result, 0.0f, "opentps");
        SetEngineVolume(0.0f);
        if (!result || *result) StartCoroutine(VictoryTps(true));
    }
    if (engine::GameObject* rig = Rig())
        if (auto* follower = rig->GetComponentInChildren<engine::SplineFollower>(true)) follower->Stop();
    ShowClipBlock(false);
    StartCoroutine(DistanceCoverBetween());
}

bool PlayerController::SkipShown() const {
    Managers::UIManager* ui = Ui();
    const engine::GameObject* skip = ui ? SkipButton(*ui) : nullptr;
    return skip && skip->activeSelf();
}

// Only while the mover's index lies within the path: at least 1 for the leg, below the count for
// the waypoint ahead.
engine::Routine PlayerController::DistanceCoverBetween() {
    // Offers the skip button on a long leg and takes it away when the helicopter comes within
    // kSkipLeg of the next waypoint. The mover and its list are read only before the first wait;
    // afterwards only the held reference to the waypoint is used.
    const engine::WaypointMover* mover = Mover();
    if (!mover) co_return;
    const int i = mover->currentPoint();
    const auto& waypoints = mover->waypoints();
    if (i < 1 || i >= static_cast<int>(waypoints.size()) || !waypoints[i - 1] || !waypoints[i]) co_return;
    const engine::Ref<engine::Transform> next = waypoints[static_cast<std::size_t>(i)];
    // The first distance is that of the whole leg, from waypoint to waypoint; inside the loop it
    // is measured from the helicopter itself.
    float d = engine::Vector3::Distance(waypoints[static_cast<std::size_t>(i) - 1]->position(), next->position());
    if (d <= kSkipLeg) {
        ShowUi(&SkipButton, false);
        co_return;
    }
    auto ads = Controls::AdControls::Instance();
    // The button appears only when a rewarded video is ready. Without one it stays hidden, and the
    // loop below ends before its first wait.
    if (!SkipShown() && ads && ads->RewardedVideoReady()) ShowUi(&SkipButton, true);
    // The visible button doubles as the signal to go on: when FPSOpen or ArriveBySkip hides it,
    // this loop ends at its next look, at most about 0.2 seconds later.
    while (d > kSkipLeg && SkipShown()) {
        co_await engine::WaitForSeconds{0.2f};
        if (!next) co_return;
        d = engine::Vector3::Distance(transform().position(), next->position());
        if (d <= kSkipLeg) {
            ShowUi(&SkipButton, false);
            co_return;
        }
    }
}

void PlayerController::SkipButtonControl() {
    auto ads = Controls::AdControls::Instance();
    if (!ads) return;
    // The video can outlast this object, so the callback holds a reference and tests it instead of
    // capturing the bare pointer.
    engine::Ref<PlayerController> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (PlayerController* p = self.get()) p->ArriveBySkip();
        },
        [] {}, "Skip");
}

// The helicopter is put on the waypoint ahead behind a fade, and the mover goes on from there, so
// that the waypoint's cover is reached (its arrival selects the cover's rig) before aiming opens.
void PlayerController::ArriveBySkip() {
    engine::WaypointMover* mover = Mover();
    if (!mover) return;
    // Stopped before the index is read, so the waypoint ahead cannot change while the screen
    // fades.
    mover->Stop();
    ShowUi(&SkipButton, false);
    const int index = mover->currentPoint();
    Managers::UIManager* ui = Ui();
    if (!ui || index < 0 || index >= mover->waypointCount()) return;
    engine::Ref<PlayerController> self(this);
    ui->FadeIn({}, [self, index] {
        PlayerController* p = self.get();
        Managers::UIManager* screens = p ? Ui() : nullptr;
        if (!screens) return;
        screens->FadeOut([self, index] {
            // Player, mover and waypoint are looked up afresh in the callback, because time has
            // passed since the outer call and any of them may be gone.
            PlayerController* q = self.get();
            engine::WaypointMover* m = q ? q->Mover() : nullptr;
            const engine::Transform* target = m ? m->waypoints()[static_cast<std::size_t>(index)].get() : nullptr;
            if (!target) return;
            q->transform().set_position(target->position());
            // Resumed only after the move, so the mover continues from the waypoint and not from
            // the old place on the leg.
            m->Resume();
            const CameraFollow* cam = FollowCamera();
            // Aiming is not opened a second time if the rig is already active, nor while the
            // camera is in its end state. The argument 1 selects the short opening with the
            // helicopter hidden at once.
            if (!q->RigActive() && !(cam && cam->endCam)) q->StartCoroutine(q->FPSOpen(1.0f));
        }, {}, 0.0f);
    }, 1.0f);
}

// Runs in real time until the victory popup stops time.
engine::Routine PlayerController::VictoryTps(bool /*victory*/) {
    if (CameraFollow* cam = FollowCamera()) cam->FrontCamMove(true);
    PlayAnimation(currentWeapon == Behaviours::WeaponType::CockpitRocket ||
                          currentWeapon == Behaviours::WeaponType::CockpitMachine
                      ? "HelicopterStartCockpit"
                      : "HelicopterStartRight");
    if (CameraFollow* cam = FollowCamera(); cam && !cam->finishTargetList.empty())
        if (engine::Transform* finish = cam->finishTarget.get())
            finish->set_localPosition(cam->finishTargetList[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(cam->finishTargetList.size())))]);
    // Without this target Update no longer turns the rig.
    movelookTarget.reset();
    // The range excludes its upper end, so this picks entry 0 or 1, and the choice is kept for the
    // whole flight.
    const engine::Vector3 drift = kVictoryCameraDrift[engine::Random::Range(0, 2)];
    engine::Ref<engine::GameObject> model = tpsCharacter;
    while (true) {
        co_await engine::WaitForSecondsRealtime{0.001f};
        // The step is fixed for each pass and not scaled by time, so five passes move the model
        // one unit forward. The camera offset drifts by its own fixed step in the same pass.
        if (engine::GameObject* m = model.get()) m->transform().Translate(engine::Vector3{0.0f, 0.0f, 0.2f});
        if (CameraFollow* cam = FollowCamera()) cam->Offset = cam->Offset + drift;
        if (engine::Time::timeScale() == 0.0f) co_return;
    }
}

// With t = 1 the camera moves and the wreck appears after 1 second, and the helicopter model is
// hidden after a further 1.5 seconds, 2.5 in all.
engine::Routine PlayerController::DeadBomb(float t) {
    isGunControl = false;
    co_await engine::WaitForSeconds{t};
    SetFollowCameraOffset(kDeathCameraOffset);
    if (engine::GameObject* rig = Rig()) rig->SetActive(false);
    Behaviours::LevelBehaviour* level = CurrentLevel();
    // The wreck starts 5 units below the helicopter, with the rotation of its template and not
    // that of the helicopter, and belongs to the current level when there is one.
    if (const engine::Template* wreck = ragdollHeli.get())
        engine::Instantiate(*wreck, transform().position() - engine::Vector3::up * 5.0f, wreck->rotation(),
                            level ? &level->transform() : nullptr);
    Managers::VibrationManager::Vibrate(engine::HapticPattern::Failure);
    co_await engine::WaitForSeconds{t + 0.5f};
    ShowThirdPerson(false);
}

// The cover music changes only with the weapon mode; the sniper and grenade covers take a level
// track, the assault and machine-gun covers their own bank while more covers of the mode follow.
void PlayerController::PlayCoverMusic() {
    Managers::AudioManager* audio = _audioManager.get();
    if (!audio) return;
    using Behaviours::WeaponType;
    // previousWeapon is updated only when a track really starts, so a change that found no music
    // is tried again at the next cover. Cockpit covers touch neither: assault, cockpit, assault
    // counts as no change, and the music is not started anew.
    const bool changed = currentWeapon != previousWeapon;
    if (currentWeapon == WeaponType::SniperRifle || currentWeapon == WeaponType::GrenadeLauncher) {
        if (changed && !audio->_gameLevelSounds.empty()) {
            audio->GameSounds(engine::Random::Range(0, static_cast<int>(audio->_gameLevelSounds.size())));
            previousWeapon = currentWeapon;
            audio->VolumeChange(audio->_gameSoundAudioSource, 0.4f);
        }
    } else if (currentWeapon == WeaponType::AssaultRifle || currentWeapon == WeaponType::MachineGun) {
        // The radio line plays at each assault or machine-gun cover, whether or not the music
        // changes.
        PlayRadio(static_cast<std::size_t>(engine::Random::Range(0, 2)));
        if (changed && CheckWeaponCoverCount(currentWeapon) > 1 && !audio->_assaultGameSounds.empty()) {
            audio->AssaultGameSounds(engine::Random::Range(0, static_cast<int>(audio->_assaultGameSounds.size())));
            previousWeapon = currentWeapon;
            audio->VolumeChange(audio->_gameSoundAudioSource, 0.15f);
        }
    }
}

// Leaves the cover with the animation and pause that the last CoverStopAnim stored, and restores
// the flight speed that a timed stop had lowered. TargetPathChange then picks the look target
// anew, since the enemy manager may have moved on to another group.
void PlayerController::MoveForwardFront() {
    PlayAnimation(currentRunAnim);
    isGunControl = false;
    if (auto* mover = Mover()) {
        mover->Pause(mForwardpauseTime);
        mover->ChangeSpeed(Datas::PlayerData::HelicopterSpeed());
    }
    TargetPathChange();
    ShowUi(&CrossHair, false);
    SetEngineVolume(0.148f);
    PlayRadio(2);
}

// Ends with the helicopter model shown and no wreck, whereas DeadBomb puts a wreck in its place
// and hides the model.
engine::Routine PlayerController::DeadTps(float t) {
    isGunControl = false;
    co_await engine::WaitForSeconds{t};
    SetFollowCameraOffset(kDeathCameraOffset);
    if (engine::GameObject* rig = Rig()) rig->SetActive(false);
    ShowThirdPerson(true);
}

// Gun control ends only after the wait, unlike in the death views, where it ends at once. The
// camera goes back to saveCamPos, the same flight offset that OpenTps uses.
engine::Routine PlayerController::bonusShowTps(float t) {
    co_await engine::WaitForSeconds{t};
    isGunControl = false;
    ShowUi(&CrossHair, false);
    if (engine::GameObject* rig = Rig()) rig->SetActive(false);
    ShowThirdPerson(true);
    SetFollowCameraOffset(saveCamPos);
}

void PlayerController::PlayerReset() {
    ShowClipBlock(false);
    if (CameraFollow* cam = FollowCamera()) {
        cam->endCam = false;
        cam->Offset = kStartCameraOffset;
    }
    if (engine::GameObject* model = tpsCharacter.get()) model->transform().set_localPosition(engine::Vector3{});
    isAction = false;
    // Cleared here because an opening cut short during its wait would leave the flag set, and then
    // no tap could open the aiming view again.
    fpsOpening_ = false;
    health = Datas::PlayerData::PlayerHealth() + (ContinuedByVideo() ? kContinueHealth : 0.0f);
    if (Models::TopBarModel* bar = TopBar()) bar->Health.set_Value(health);
    if (auto* mover = Mover()) mover->ChangeSpeed(Datas::PlayerData::HelicopterSpeed());
    if (engine::GameObject* rig = Rig())
        if (auto* follower = rig->GetComponentInChildren<engine::SplineFollower>(true)) follower->Stop();
    // The two leftovers are removed in different ways: the crate was instantiated and is
    // destroyed, while the smoke goes back to its object pool.
    if (engine::GameObject* crate = healthDrop.get()) world().Destroy(*crate);
    if (engine::GameObject* smoke = varhealthSmoke.get()) Utilities::ObjectPoolExtensions::Recycle(*smoke);
}

// Gives 0 when there is no manager, no level or no entry for the mode. PlayCoverMusic needs more
// than 1, so in these cases the assault music does not start.
int PlayerController::CheckWeaponCoverCount(Behaviours::WeaponType weaponType) const {
    auto manager = Managers::LevelManager::Instance();
    if (!manager) return 0;
    Behaviours::LevelBehaviour* level = manager->CurrentLevel.get();
    if (!level) return 0;
    const int* count = level->CoverCountOf(weaponType);
    return count ? *count : 0;
}

void PlayerController::SpawnHealthCrate() {
    // Removes itself first, so one registration gives at most one crate. A call without a look
    // target uses the registration up as well.
    HealthCrateAction.Remove(engine::Delegate<>(this, &PlayerController::SpawnHealthCrate));
    const engine::Transform* target = lookTarget.get();
    if (!target) return;
    // The crate appears 10 units above the helicopter model, at a whole-number offset from -5 to 4
    // on each horizontal axis. With the target at x 20 and z 30, the model at height 12 and
    // offsets of -5 and 4, it appears at (15, 22, 34).
    const float height = tpsCharacter ? tpsCharacter->transform().position().y : transform().position().y;
    const engine::Vector3 at{target->position().x + static_cast<float>(engine::Random::Range(-5, 5)), height + 10.0f,
                             target->position().z + static_cast<float>(engine::Random::Range(-5, 5))};
    healthDrop = engine::Instantiate(healthCrate, at, engine::Quaternion::identity);
}

// The enemies present now, each heard once: the old registrations are dropped first.
void PlayerController::ListenToHitEffects() {
    // Removal works with a newly built delegate because it is matched by object and method.
    // Enemies that have gone since the last call have empty references and are skipped.
    const engine::Delegate<engine::GameObject*> listener(this, &PlayerController::OnEnemyHitFx);
    for (const auto& enemy : _enemy)
        if (DamageManager* damage = enemy.get()) damage->_enemyHitFx.Remove(listener);
    _enemy.clear();
    for (DamageManager* damage : world().FindObjectsOfType<DamageManager>()) {
        damage->_enemyHitFx.Add(listener);
        _enemy.emplace_back(damage);
    }
}

void PlayerController::OnEnemyHitFx(engine::GameObject* go) { DestroyFx(engine::Ref<engine::GameObject>(go)); }

// Starts the similarly named coroutine below, which hands the effect back to its pool after 3
// seconds.
void PlayerController::DestroyFx(engine::Ref<engine::GameObject> go) { StartCoroutine(DestroyFX(go, 3.0f)); }

// The reference is taken by value so that the coroutine keeps its own copy across the wait; the
// caller's argument is gone by then. An effect that has disappeared in the meantime is left alone.
engine::Routine PlayerController::DestroyFX(engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds{time};
    if (engine::GameObject* fx = go.get()) Utilities::ObjectPoolExtensions::Recycle(*fx);
}

}  // namespace Controller
