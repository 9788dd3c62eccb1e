#pragma once
// The test pilot at the controls of a level: it plays the level now loaded as a person would,
// through the input system only. It reads the world a player reads off the screen (the live
// enemies of the open group and where their bodies are, the gun in hand and its cartridges,
// whether the kill cam has the view), and it answers with the finger: a tap into the
// aiming view at each cover, a drag that brings the aim onto a target, a hold and a release
// (the sniper rifle, the grenade launcher and the cockpit rockets fire on release, the others
// while held). It waits while the gun cycles its bolt or reloads, and while slow motion and the
// kill cam play out, then aims again.
//
// The aim is a drag: the look control turns the rig by the finger's movement, so the pilot
// moves the finger by the angle still missing (half of it per frame, less what the look control
// has been asked for and not shown yet, which settles despite its easing and its one-frame lag),
// with the grenade's arc taken into account.
// Header-only, like GamePilot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/pilot/GamePilot.h"
#include "core/data/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/WorldInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/Gun.h"

namespace hf::test {

// What one level's play looked like.
// The pilot's last look along its sights, for a failure message.
struct AimState {
    int weapon = -1;
    float distance = 0.0f;
    float yawError = 0.0f;
    float pitchError = 0.0f;
    bool inSight = false;
    std::string target;
    bool rayHits = false;        // the gun's own aim ray meets a body zone
    float muzzleOffset = 0.0f;   // degrees between the muzzle's axis and the gun's
};

struct LevelReport {
    bool won = false;
    bool lost = false;
    int covers = 0;          // aiming views opened
    int shots = 0;           // releases of the release-fire weapons
    int killCamWeaponShots = 0;  // of them, sniper and grenade shots (the kill cam's to film)
    int killCamShots = 0;    // shots the kill cam took over
    int slowMotionFrames = 0;
    long long frames = 0;
};

class LevelPilot {
public:
    static constexpr const char* kVictoryContinue = "Progression/PopupCanvas/Victory/Content/Continue";
    static constexpr const char* kDefeatRetry = "Progression/PopupCanvas/Defeat/Content/Retry";
    static constexpr const char* kPiggyHintGotIt = "Progression/PopupCanvas/Victory/Content/PiggyHint/GotIt";
    static constexpr const char* kBoxContinue = "Economy/LootBox/Content/DefaultButtons/Continue";
    static constexpr const char* kBoxNoThanks = "Economy/LootBox/Content/AdButtons/NoThanks";
    static constexpr const char* kMapContinue = "Progression/MapCanvas/LevelMap/Hud/Continue";

    explicit LevelPilot(GamePilot& game) : game_(game), input_(engine::AttachInput(*game.world)) {}

    // Metres the pilot aims away from its target's chest: a careless shooter (zero: none).
    engine::Vector3 missBy{};

    // Plays the level now loaded until the victory or the defeat popup can be pressed, at most
    // MAXFRAMES frames.
    LevelReport PlayLevel(int maxFrames) {
        report_ = {};
        for (int i = 0; i < maxFrames && !PlayFrame(); ++i) {
        }
        Lift();
        return report_;
    }
    // One frame of play: whether a result popup could be pressed before it (then no frame ran).
    bool PlayFrame() {
        if (game_.FindButton(kVictoryContinue)) report_.won = true;
        else if (game_.FindButton(kDefeatRetry)) report_.lost = true;
        if (report_.won || report_.lost) return true;
        Decide();
        Step();
        return false;
    }
    const LevelReport& report() const { return report_; }

    // Waits MAXFRAMES frames, or until DONE holds, with the finger off the screen: the player who
    // looks away. Whether DONE held.
    bool Idle(const std::function<bool()>& done, int maxFrames) {
        Lift();
        return game_.RunUntil(done, maxFrames);
    }

    // From the victory popup: its continue, the loot-box popup when one shows, the level map and
    // its continue, until the next level has loaded and the map has gone. The daily reward is
    // taken, and offers and the rank-up popup are closed, as a player who wants to play on does.
    bool OnToTheNextLevel(int maxFrames) {
        if (!game_.FindButton(kVictoryContinue)) {
            ADD_FAILURE() << "no victory popup to continue from";
            return false;
        }
        // A press while the popup's chain is still busy may come to nothing: press again.
        for (int i = 0; i < maxFrames && game_.FindButton(kVictoryContinue); i += kSecond) {
            // The piggy bank's first-fill hint lies over the popup until it is acknowledged.
            if (game_.FindButton(kPiggyHintGotIt)) game_.Press(kPiggyHintGotIt);
            game_.Press(kVictoryContinue);
            game_.RunUntil([&] { return !game_.FindButton(kVictoryContinue); }, kSecond);
        }
        // The chain after the victory: an offer or the rating prompt may come first, the loot-box
        // popup while a box fills; then the map.
        bool atTheMap = false;
        for (int i = 0; i < maxFrames && !atTheMap; ++i) {
            if (game_.FindButton(kMapContinue)) atTheMap = true;
            else if (DismissPopup()) continue;
            else if (game_.FindButton(kBoxContinue)) game_.Press(kBoxContinue);
            else if (game_.FindButton(kBoxNoThanks)) game_.Press(kBoxNoThanks);
            else game_.Step();
        }
        if (!atTheMap) {
            ADD_FAILURE() << "the level map did not come; open: " << OpenPopups();
            return false;
        }
        auto* levels = Managers::LevelManager::Instance().get();
        const Behaviours::LevelBehaviour* before = levels ? levels->CurrentLevel.get() : nullptr;
        for (int i = 0; i < maxFrames; ++i) {
            const Behaviours::LevelBehaviour* now = levels ? levels->CurrentLevel.get() : nullptr;
            engine::GameObject* map = game_.world->Find("Progression/MapCanvas/LevelMap");
            if (now && now != before && !(map && map->activeInHierarchy())) return true;
            if (DismissPopup()) continue;
            if (game_.FindButton(kMapContinue)) game_.Press(kMapContinue);
            else game_.Step();
        }
        ADD_FAILURE() << "stuck on the way to the next level; open: " << OpenPopups();
        return false;
    }
    // The popups now shown, for a failure message.
    std::string OpenPopups() const {
        std::string open;
        for (const char* canvas : {"Progression/PopupCanvas", "Flow/PopupCanvas", "Services/PopupCanvas", "Economy", "Progression/MapCanvas"})
            if (engine::GameObject* root = game_.world->Find(canvas))
                for (int i = 0; i < root->transform().childCount(); ++i) {
                    const engine::GameObject& popup = root->transform().GetChild(i)->gameObject();
                    if (!popup.activeInHierarchy() || popup.transform().childCount() == 0) continue;
                    bool shown = false;
                    for (int j = 0; j < popup.transform().childCount(); ++j)
                        shown = shown || popup.transform().GetChild(j)->gameObject().activeInHierarchy();
                    if (shown) open += std::string(canvas) + "/" + popup.name() + " ";
                }
        return open;
    }
    // Takes the daily reward, or closes an offer, the rank-up popup or the rating prompt in front,
    // when one shows; whether it did.
    bool DismissPopup() {
        for (const char* close : {"Progression/PopupCanvas/DailyReward/Content/Take",
                                  "Progression/PopupCanvas/DailyReward/Content/Close", "Economy/OfferWall/Content/Close",
                                  "Progression/PopupCanvas/RankUp/Content/Close",
                                  "Services/PopupCanvas/RateUs/Content/CloseButton"})
            if (game_.FindButton(close)) return game_.Press(close);
        return false;
    }

    // The aiming view is open at a cover.
    static bool Aiming() {
        const Controller::PlayerController* player = Controller::PlayerController::player.get();
        const engine::GameObject* rig = player ? player->fpsModGameObject.get() : nullptr;
        return player && rig && rig->activeInHierarchy() && player->isGunControl;
    }
    // The kill cam has the view or slow motion runs.
    static bool KillCamPlaying() {
        const AsActionCamera* cam = AsSniperKit::ActionCam.get();
        if (cam && (cam->disableTouch || cam->timeSetByASK || cam->InAction)) return true;
        const float scale = engine::Time::timeScale();
        return scale > 0.0f && scale < 0.99f;
    }

    // The most the finger moves in one frame, in screen pixels.
    static constexpr float kMaxDragPerFrame = 60.0f;

private:
    void Step() {
        game_.Step();
        ++report_.frames;
    }

    // One decision before a frame.
    void Decide() {
        const bool playing = KillCamPlaying();
        if (playing) {
            ++report_.slowMotionFrames;
            if (!inKillCam_) ++report_.killCamShots;
        }
        inKillCam_ = playing;
        if (playing) return;  // the shot plays out: hands off

        Controller::PlayerController* player = Controller::PlayerController::player.get();
        auto enemies = Managers::EnemyManager::Instance();
        if (!player || !enemies || !player->isGunControl || enemies->enemyList.empty()) {
            Lift();
            return;
        }
        if (!Aiming()) {
            OpenAimingView();
            return;
        }
        Gun* gun = Gun::ActiveGun();
        auto* look = player->fpsModGameObject->GetComponent<FPSController>();
        if (!gun || !look || !look->FPSmain) return;
        AimAndFire(*gun, *look, *enemies);
    }

    // A tap on open ground: down in one frame, up in the next; the view opens a moment later.
    void OpenAimingView() {
        if (fingerDown_) {
            Lift();
            return;
        }
        if (tapWait_ > 0) {
            --tapWait_;
            return;
        }
        input_.PointerDown(Centre());
        Step();
        input_.PointerUp(Centre());
        tapWait_ = 90;  // the view opens after the camera's 1 s swing; tap again if it did not
        ++report_.covers;
    }

    void AimAndFire(Gun& gun, FPSController& look, Managers::EnemyManager& enemies) {
        tapWait_ = 0;
        const engine::Transform* muzzle = AimPoint(gun);
        if (!muzzle) return;
        const engine::Vector3 from = muzzle->position();
        const engine::Collider* target = PickTarget(enemies, from);
        if (!target) {
            Lift();
            return;
        }
        const engine::Vector3 point = target->bounds().center + missBy;
        const bool arc = Lobbed(gun);
        const engine::Vector3 wanted = arc ? ArcDirection(from, point) : (point - from).normalized();

        // The angles the look control must reach, in the frame its yaw and pitch turn in.
        const engine::Transform* aimParent = look.FPSmain->transform().parent();
        const engine::Quaternion base =
            (aimParent ? aimParent->rotation() : engine::Quaternion::identity) * look.originalRotation;
        const engine::Vector3 local = engine::Quaternion::Inverse(base) * wanted;
        // Where the shots go: along the gun's axis, as through its sights, while the firing
        // animation only shakes the muzzle about it; along the muzzle's steadied direction when
        // the gun's pose holds the muzzle well off that axis.
        const engine::Quaternion gunRotation = gun.transform().rotation();
        const engine::Vector3 muzzleInGun = engine::Quaternion::Inverse(gunRotation) * muzzle->forward();
        if (steadiedGun_ != &gun) steadiedGun_ = &gun, muzzleInGun_ = muzzleInGun;
        muzzleInGun_ = engine::Vector3::Lerp(muzzleInGun_, muzzleInGun, kSteadying).normalized();
        const bool offAxis = engine::Vector3::Angle(muzzleInGun_, engine::Vector3::forward) > kOffAxisDegrees;
        const engine::Vector3 nowLocal =
            engine::Quaternion::Inverse(base) * (offAxis ? gunRotation * muzzleInGun_ : gun.transform().forward());
        const float wantYaw = engine::Mathf::Rad2Deg * std::atan2(local.x, local.z);
        const float wantPitch = engine::Mathf::Rad2Deg * std::asin(std::clamp(local.y, -1.0f, 1.0f));
        // The muzzle's own offset from the aim object's forward, corrected for.
        const float nowYaw = engine::Mathf::Rad2Deg * std::atan2(nowLocal.x, nowLocal.z);
        const float nowPitch = engine::Mathf::Rad2Deg * std::asin(std::clamp(nowLocal.y, -1.0f, 1.0f));
        const float yawError = engine::Mathf::DeltaAngle(nowYaw, wantYaw);
        const float pitchError = wantPitch - nowPitch;

        if (!fingerDown_) {
            Press();
            return;
        }
        // Half of what is still missing at the target angles: the finger leads, the aim follows.
        const float perPixelX = look.sensitivityX * look.sensitivityXMult * input_.axisSensitivity();
        const float perPixelY = look.sensitivityY * look.sensitivityYMult * input_.axisSensitivity();
        // What the finger has asked for that the aim has not shown yet.
        const engine::Vector3 aimLocal = engine::Quaternion::Inverse(base) * look.FPSmain->transform().forward();
        const float aimYaw = engine::Mathf::Rad2Deg * std::atan2(aimLocal.x, aimLocal.z);
        const float aimPitch = engine::Mathf::Rad2Deg * std::asin(std::clamp(aimLocal.y, -1.0f, 1.0f));
        const float yawLead = engine::Mathf::DeltaAngle(aimYaw, look.rotationXtemp);
        const float pitchLead = look.rotationYtemp - aimPitch;
        float dx = perPixelX > 0.0f ? 0.5f * (yawError - yawLead) / perPixelX : 0.0f;
        float dy = perPixelY > 0.0f ? 0.5f * (pitchError - pitchLead) / perPixelY : 0.0f;
        dx = std::clamp(dx, -kMaxDragPerFrame, kMaxDragPerFrame);
        dy = std::clamp(dy, -kMaxDragPerFrame, kMaxDragPerFrame);
        // A move that ends within the look control's dead square around the press point is
        // lost; the finger simply keeps moving the way it must until it is out of it.
        if (!Move(engine::Vector2{finger_.x + dx, finger_.y + dy})) {
            // Out of room: a release-fire gun would fire on letting go, so it keeps the hold
            // and only a held trigger lets go to grip again.
            if (!ReleaseFire(gun.weaponType)) Lift();
            return;
        }
        // A held trigger is let go and gripped again now and then, as a thumb does: each grip
        // starts the look control's drag afresh from where the finger lands.
        if (!ReleaseFire(gun.weaponType) && ++heldFrames_ >= kRegripFrames) {
            Lift();
            return;
        }
        const float distance = (point - from).magnitude();
        aim_ = {static_cast<int>(gun.weaponType), distance, yawError, pitchError, targetInSight_,
                target->gameObject().transform().root().gameObject().name(), gun.shootRayControl,
                engine::Vector3::Angle(muzzle->forward(), gun.transform().forward())};
        const float tolerance = std::max(0.15f, engine::Mathf::Rad2Deg * std::atan2(0.12f, distance));
        const bool onTarget = std::abs(yawError) < tolerance && std::abs(pitchError) < tolerance;
        if (ReleaseFire(gun.weaponType) && onTarget && Ready(gun) && ++settled_ > 3) {
            Lift();
            ++report_.shots;
            if (gun.weaponType != Behaviours::WeaponType::CockpitRocket) ++report_.killCamWeaponShots;
            settled_ = 0;
        }
        if (!onTarget) settled_ = 0;
    }

    // The muzzle the next shot leaves from. Twin muzzles alternate by the clip's parity (odd:
    // the second, even: the first); their rays run beside the aiming point's, so the pilot
    // lines up the muzzle itself, as a player learns to from the tracers. A held trigger fires
    // both in turn: the pilot lines up the first.
    static const engine::Transform* AimPoint(const Gun& gun) {
        if (gun.shotPoint.empty()) return nullptr;
        std::size_t index = 0;
        if (gun.shotPoint.size() >= 2 && ReleaseFire(gun.weaponType) && gun.Clip % 2 == 1) index = 1;
        const engine::GameObject* point = gun.shotPoint[index].get();
        return point ? &point->transform() : nullptr;
    }

    // The chest of the live enemy easiest to reach: in plain sight first, then the nearest; the
    // current one is kept while it lives, unless the pilot has worked on it for kGiveUpFrames
    // (out of the rig's reach, or always behind something): then the others come first for a
    // while.
    const engine::Collider* PickTarget(Managers::EnemyManager& enemies, const engine::Vector3& from) {
        const engine::Collider* best = nullptr;
        float bestScore = 1e9f;
        for (const auto& ref : enemies.enemyList) {
            engine::GameObject* enemy = ref.get();
            if (!enemy || !enemy->activeInHierarchy()) continue;
            const engine::Collider* chest = Chest(*enemy);
            if (!chest) continue;
            const engine::Vector3 to = chest->bounds().center - from;
            float score = to.magnitude();
            const bool seen = InSight(*enemy, from, chest->bounds().center);
            if (!seen) score += 1000.0f;
            if (enemy == current_) score -= 50.0f;
            if (enemy == givenUp_ && report_.frames < givenUpUntil_) score += 500.0f;
            if (score < bestScore) bestScore = score, best = chest, targetInSight_ = seen;
        }
        engine::GameObject* owner = best ? Owner(*best, enemies) : nullptr;
        framesOnTarget_ = owner == current_ ? framesOnTarget_ + 1 : 0;
        current_ = owner;
        if (framesOnTarget_ > kGiveUpFrames) {
            givenUp_ = current_;
            givenUpUntil_ = report_.frames + kGiveUpFrames;
            framesOnTarget_ = 0;
        }
        return best;
    }
    static engine::GameObject* Owner(const engine::Collider& zone, Managers::EnemyManager& enemies) {
        for (const auto& ref : enemies.enemyList)
            if (engine::GameObject* enemy = ref.get())
                for (const engine::Transform* t = &zone.transform(); t; t = t->parent())
                    if (&t->gameObject() == enemy) return enemy;
        return nullptr;
    }
    // The body zone a marksman aims at: the chest, or the first body zone.
    static const engine::Collider* Chest(const engine::GameObject& enemy) {
        const engine::Collider* first = nullptr;
        for (const engine::Collider* c : enemy.GetComponentsInChildren<engine::Collider>()) {
            if (c->gameObject().layer() != kHitZoneLayer || !c->gameObject().activeInHierarchy()) continue;
            if (c->gameObject().name() == "Spine") return c;
            if (!first) first = c;
        }
        return first;
    }
    // Nothing but the enemy between the muzzle and POINT.
    static bool InSight(const engine::GameObject& enemy, const engine::Vector3& from, const engine::Vector3& point) {
        const engine::Vector3 to = point - from;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, to.normalized(), hit, to.magnitude() + 0.5f, engine::Physics::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Collide))
            return true;
        for (const engine::Transform* t = &hit.collider->transform(); t; t = t->parent())
            if (&t->gameObject() == &enemy) return true;
        // The helicopter itself and the rig's own parts do not block the view.
        return hit.collider->gameObject().layer() == kPlayerLayer;
    }

    // The grenade launcher lobs its shells: they fall with gravity from kGrenadeSpeed m/s.
    static bool Lobbed(const Gun& gun) { return gun.weaponType == Behaviours::WeaponType::GrenadeLauncher; }
    // The launch direction whose flat arc meets POINT.
    static engine::Vector3 ArcDirection(const engine::Vector3& from, const engine::Vector3& point) {
        const float v = kGrenadeSpeed;
        const float g = 9.81f;
        const engine::Vector3 to = point - from;
        const engine::Vector3 flat{to.x, 0.0f, to.z};
        const float x = flat.magnitude();
        const float y = to.y;
        const float root = v * v * v * v - g * (g * x * x + 2.0f * y * v * v);
        if (x < 0.01f || root < 0.0f) return to.normalized();
        const float angle = std::atan2(v * v - std::sqrt(root), g * x);
        const engine::Vector3 h = flat * (1.0f / x);
        return (h * std::cos(angle) + engine::Vector3::up * std::sin(angle)).normalized();
    }

    static bool ReleaseFire(Behaviours::WeaponType mode) {
        using Behaviours::WeaponType;
        return mode == WeaponType::SniperRifle || mode == WeaponType::GrenadeLauncher || mode == WeaponType::CockpitRocket;
    }
    // A cartridge chambered, the bolt and the cooldown done, and firing allowed.
    static bool Ready(const Gun& gun) {
        return gun.Active && gun.gunState == 0 && gun.AmmoIn > 0 && gun.Clip > 0 && gun.shootClipControl &&
               engine::Time::time() - gun.timefire > gun.FireRate;
    }

    // A fresh grip where the last one was (the look control's press point), or in the middle of
    // the screen when that was near an edge.
    void Press() {
        const auto* player = Controller::PlayerController::player.get();
        const auto* look = player ? player->fpsModGameObject->GetComponent<FPSController>() : nullptr;
        finger_ = Centre();
        if (look && look->horizontal > 300.0f && look->horizontal < 1620.0f && look->vertical > 200.0f &&
            look->vertical < 880.0f)
            finger_ = {look->horizontal, look->vertical};
        input_.PointerDown(finger_);
        fingerDown_ = true;
        settled_ = 0;
        heldFrames_ = 0;
    }
    // Moves the held finger; false when it would leave the screen's safe middle (the edges turn
    // the view on their own), so the pilot lets go and grips again in the middle.
    bool Move(engine::Vector2 to) {
        if (to.x < 150.0f || to.x > 1770.0f || to.y < 100.0f || to.y > 980.0f) return false;
        finger_ = to;
        input_.PointerMove(to);
        return true;
    }
    void Lift() {
        if (!fingerDown_) return;
        input_.PointerUp(finger_);
        fingerDown_ = false;
    }
    static engine::Vector2 Centre() { return {960.0f, 540.0f}; }

    static constexpr int kPlayerLayer = 26;
    static constexpr int kHitZoneLayer = 3;
    static constexpr int kRegripFrames = 60;
    static constexpr int kGiveUpFrames = 240;
    // Share of the muzzle's latest direction in its steadied one, per frame.
    static constexpr float kSteadying = 0.1f;
    static constexpr float kOffAxisDegrees = 1.5f;
    static constexpr int kSecond = 60;
    // The launcher's muzzle velocity at the game's fixed bullet scale (60 x 62 / 60).
    static constexpr float kGrenadeSpeed = 62.0f;

    GamePilot& game_;
    engine::InputSystem& input_;
    LevelReport report_;
    engine::Vector2 finger_{960.0f, 540.0f};
    bool fingerDown_ = false;
    bool inKillCam_ = false;
    int tapWait_ = 0;
    int settled_ = 0;
    int heldFrames_ = 0;
    engine::GameObject* current_ = nullptr;
    const Gun* steadiedGun_ = nullptr;
    engine::Vector3 muzzleInGun_{0.0f, 0.0f, 1.0f};
    engine::GameObject* givenUp_ = nullptr;
    long long givenUpUntil_ = 0;
    int framesOnTarget_ = 0;
    bool targetInSight_ = false;
    AimState aim_;

public:
    const AimState& aim() const { return aim_; }
};

}  // namespace hf::test
