/*
 * Runs an armed enemy: it idles, plays hit reactions that suit its idle pose, and fires at Target
 * at a steady interval. Target is set either by FindTarget, from the collected tags, or by the
 * delayed nudge that AutoShotControl starts. From then on Update aims and calls ShootTarget, which
 * launches a shot and leaves its return to the pool to Dispose. reloadBool gates the firing
 * throughout, and OnDestroy undoes the event, pool and audio links.
 */
#include "gameplay/enemies/EnemyAdvanced.h"

#include <algorithm>

#include "core/media/AudioManager.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/TweenHelpers.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/AIManager.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/weapons/GunHanddle.h"

void EnemyAdvanced::Reflect(engine::Registry& registry) {
    registry.Component<EnemyAdvanced>("EnemyAdvanced")
        .Field("enemyType", &EnemyAdvanced::enemyType)
        .Field("_enemyState", &EnemyAdvanced::_enemyState)
        .Field("oneShotMuzzleFX", &EnemyAdvanced::oneShotMuzzleFX)
        .Field("NavAgent", &EnemyAdvanced::NavAgent)
        .Field("GravityMult", &EnemyAdvanced::GravityMult)
        .Field("Slip", &EnemyAdvanced::Slip)
        .Field("animator", &EnemyAdvanced::animator)
        .Field("fleeSpeed", &EnemyAdvanced::fleeSpeed)
        .Field("PatrolDistance", &EnemyAdvanced::PatrolDistance)
        .Field("AiDelayMax", &EnemyAdvanced::AiDelayMax)
        .Field("AiDelayMin", &EnemyAdvanced::AiDelayMin)
        .Field("footstepSound", &EnemyAdvanced::footstepSound)
        .Field("TargetTag", &EnemyAdvanced::TargetTag)
        .Field("Rush", &EnemyAdvanced::Rush)
        .Field("DetectDistance", &EnemyAdvanced::DetectDistance)
        .Field("MoveToDistance", &EnemyAdvanced::MoveToDistance)
        .Field("AttackDistance", &EnemyAdvanced::AttackDistance)
        .Field("animString", &EnemyAdvanced::animString)
        .Field("animString2", &EnemyAdvanced::animString2)
        .Field("currentAnim", &EnemyAdvanced::currentAnim)
        .Field("MuzzlePoint", &EnemyAdvanced::MuzzlePoint)
        .Field("Projectile", &EnemyAdvanced::Projectile)
        .Field("ShootDelay", &EnemyAdvanced::ShootDelay)
        .Field("shootRateRandom", &EnemyAdvanced::shootRateRandom)
        .Field("shootDamage", &EnemyAdvanced::shootDamage)
        .Field("ShootForce", &EnemyAdvanced::ShootForce)
        .Field("ShootSpread", &EnemyAdvanced::ShootSpread)
        .Field("SoundShoot", &EnemyAdvanced::SoundShoot)
        .Field("Audio", &EnemyAdvanced::Audio)
        .Field("DistanceToGround", &EnemyAdvanced::DistanceToGround)
        .Method("OnHit", &EnemyAdvanced::OnHit)
        .Method("OnDeath", &EnemyAdvanced::OnDeath)
        .Method("AnimReload", &EnemyAdvanced::AnimReload)
        .Method("FindTarget", &EnemyAdvanced::FindTarget);
}

// Entry 0 is never played, because PlayRandomState draws from entry 1 upward. Repeated names
// weight the draw: of the five playable entries two are the left reaction and three the plain one.
// Removing a duplicate changes the odds.
const std::vector<std::string>& EnemyAdvanced::OnFootHitReactions() {
    static const std::vector<std::string> names{"true", "OnFoot_HitReaction_Left", "OnFoot_Hit_Reaction",
                                                "OnFoot_HitReaction_Left", "OnFoot_Hit_Reaction", "OnFoot_Hit_Reaction"};
    return names;
}

// Same layout as the on-foot list: entry 0 is skipped, and the left reaction has five of the seven
// playable entries.
const std::vector<std::string>& EnemyAdvanced::CrouchHitReactions() {
    static const std::vector<std::string> names{"true",           "Hit_Crouch_Left",    "Hit_Crouch_Left",
                                                "Crouch_Hit_Reaction", "Hit_Crouch_Left", "Hit_Crouch_Left",
                                                "Hit_Crouch_Left", "Crouch_Hit_Reaction"};
    return names;
}

void EnemyAdvanced::Awake() {
    if (oneShotMuzzleFX) {
        oneShotMuzzleFX->Stop();
        oneShotMuzzleFX->gameObject().SetActive(false);
    }
    enemy = this;
}

void EnemyAdvanced::Start() {
    autoShot = false;
    BattleLinks::HealthIndicator(false);
    // With fewer than two entries ShootRate keeps the value it had. Otherwise a draw of 1.237
    // becomes 123.7, then 124, then 1.24 s.
    if (shootRateRandom.size() >= 2) {
        // Two decimals, halves to the even digit.
        const float drawn = engine::Random::Range(shootRateRandom[0], shootRateRandom[1]);
        ShootRate = static_cast<float>(engine::Mathf::RoundToInt(drawn * 100.0f)) / 100.0f;
    }
    enemySpawner = GetComponentInParent<EnemySpawner>();
    NavAgent = GetComponent<engine::NavMeshAgent>();
    Audio = GetComponent<engine::AudioSource>();
    if (Audio) {
        // The manager is remembered so that OnDestroy unregisters the source from the same one it
        // was registered with.
        audio_ = Managers::AudioManager::Instance();
        if (audio_) audio_->Register(Audio);
    }
    characterController = GetComponent<engine::CharacterController>();
    reloadBool = true;
    hitReactionBool = false;
    if (!animator) animator = GetComponent<engine::Animator>();
    previousPosId = 0;
    // An enemy whose spawner has walk points gets no idle animation or state here.
    if (!enemySpawner || enemySpawner->enemyWalkPoints.empty()) {
        PlayIdlePair();
        _enemyState = EnemyStates::Idle;
    }
}

// The variant drawn here also selects the later hit reactions: 0 plays from animString and goes
// with the crouch list, 1 plays from animString2 and goes with the on-foot list. When the lists
// are too short, idleVariant keeps its earlier value.
void EnemyAdvanced::PlayIdlePair() {
    const std::size_t i = static_cast<std::size_t>(kIdlePairIndex);
    // A design list too short for its idle pair plays nothing instead of reading past its end.
    if (animString.size() <= i || animString2.size() <= i) {
        engine::log::Warning("EnemyAdvanced on '" + gameObject().name() + "': no idle pair at entry 4");
        return;
    }
    idleVariant = engine::Random::Range(0, 2);
    if (animator) animator->Play(idleVariant == 0 ? animString[i] : animString2[i]);
}

void EnemyAdvanced::PlayRandomState(const std::vector<std::string>& names) {
    if (names.size() < 2 || !animator) return;
    // The upper bound is exclusive, so six names give a pick from 1 to 5 and the index stays
    // inside the list.
    const int pick = engine::Random::Range(1, static_cast<int>(names.size()));
    animator->Play(names[static_cast<std::size_t>(pick)]);
}

void EnemyAdvanced::EnemyHitAnimControl() {
    if (idleVariant == 1) PlayRandomState(OnFootHitReactions());
    else if (idleVariant == 0) PlayRandomState(CrouchHitReactions());
}

void EnemyAdvanced::OnHit() {}

void EnemyAdvanced::OnDeath() {
    if (animator) animator->SetTrigger("Dead");
}

// Zero blocks firing, since both Update and ShootTarget check reloadBool; any other value allows
// it again. The health indicator follows the same flag.
void EnemyAdvanced::AnimReload(float value) {
    reloadBool = value != 0.0f;
    BattleLinks::HealthIndicator(reloadBool);
}

void EnemyAdvanced::GunActionChange() {
    // One registration at most: a destroyed enemy must leave nothing behind on the shot event.
    const engine::Delegate<> listener(this, &EnemyAdvanced::OnShoot);
    GunHanddle::ShootAction.Remove(listener);
    GunHanddle::ShootAction.Add(listener);
}

void EnemyAdvanced::OnShoot() {}

// The nudge is for an enemy that has no target yet. nudgeWaiting_ bars a second start during the
// delay and autoShot bars it afterwards.
void EnemyAdvanced::AutoShotControl() {
    // A nudge already waiting counts as started: aiming opened again must not queue a second one.
    if (onShoot || Target || autoShot || nudgeWaiting_) return;
    nudgeWaiting_ = true;
    autoShotRoutine_ = StartCoroutine(EnemyAutoShot());
}

engine::Routine EnemyAdvanced::EnemyAutoShot() {
    co_await engine::WaitForSeconds{kAutoShotDelay};
    nudgeWaiting_ = false;
    autoShot = true;
    // Setting Target is what opens fire: Update shoots from the next frame its other conditions
    // hold. This replaces a target that FindTarget set during the wait.
    Target = world().FindWithTag("Player");
    if (engine::Transform* rig = BattleLinks::ActiveRig()) {
        engine::tween::PunchRotation(*rig, {1.0f, 1.0f, 1.0f}, 1.0f, 10, 1.0f).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
    BattleLinks::PlayRadio(kNudgeRadioClip);
    BattleLinks::ShowTapHint();
}

// The last candidate in range wins, not the nearest: with DetectDistance 50 and candidates at 10
// and then 40, the second is taken. Rush ignores the distance. A tag without a collector ends the
// search, and when nothing matches Target stays as it was.
void EnemyAdvanced::FindTarget() {
    AIManager* finder = AIManager::TargetFinder.get();
    if (!finder) return;
    for (const std::string& tag : TargetTag) {
        TargetCollector* collector = finder->FindTargetTag(tag);
        if (!collector) return;
        for (const auto& candidate : collector->Targets) {
            if (!candidate) continue;
            const float distance = engine::Vector3::Distance(candidate->transform().position(), transform().position());
            if (distance < DetectDistance || Rush) Target = candidate;
        }
    }
}

void EnemyAdvanced::Update() {
    if (!Target || !reloadBool || engine::Time::time() < nextShotTime_) return;
    const engine::Vector3 muzzle =
        MuzzlePoint ? MuzzlePoint->position() : transform().position() + engine::Vector3{0.0f, 1.4f, 0.0f};
    const engine::Vector3 toTarget = Target->transform().position() - muzzle;
    // A target right at the muzzle gives no direction to fire along, so the frame is skipped
    // without using up the interval.
    if (toTarget.magnitude() <= 1e-5f) return;
    // Face the target on the ground plane, then fire along the line to it.
    const engine::Vector3 flat{toTarget.x, 0.0f, toTarget.z};
    if (flat.magnitude() > 1e-5f) transform().set_rotation(engine::Quaternion::LookRotation(flat.normalized()));
    if (animator) animator->SetTrigger("Shoot");
    ShootTarget(muzzle, toTarget.normalized());
    // The lower limit keeps a zero or tiny ShootRate from firing on every frame.
    nextShotTime_ = engine::Time::time() + std::max(ShootRate, kShortestShotInterval);
}

// Rifle and rocket enemies take a fresh shot from the pool, while other types reuse the one in
// bullet, if there is one. With no shot object the sound, the rifle damage and the state change
// still happen.
void EnemyAdvanced::ShootTarget(const engine::Vector3& position, const engine::Vector3& direction) {
    if (!Target || !enabled() || !reloadBool) return;
    const bool rifle = enemyType == EnemyType::RifleEnemy;
    engine::GameObject* shot = nullptr;
    if (rifle || enemyType == EnemyType::RocketEnemy) {
        const engine::TemplateRef prefab = BattleLinks::EnemyShot(!rifle);
        if (!prefab.empty()) shot = Utilities::ObjectPoolExtensions::Spawn(prefab, position, transform().rotation());
    } else if (bullet) {
        shot = bullet.get();
        shot->transform().set_position(position);
        shot->SetActive(true);
    }
    if (shot) {
        // Only the latest shot is remembered, for reuse above and for the clean-up in OnDestroy.
        bullet = shot;
        shot->transform().set_forward(direction);
        if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->set_velocity(direction * ShootForce);
        StartCoroutine(Dispose(shot, rifle ? kRifleShotSeconds : kRocketShotSeconds));
    }
    if (Audio && SoundShoot) Audio->PlayOneShot(SoundShoot);
    // Rifle damage lands at the moment of firing and does not wait for the shot object to arrive.
    if (rifle) BattleLinks::HurtPlayer(shootDamage);
    _enemyState = EnemyStates::OnFire;
}

// The Ref is held by value across the wait, so a shot destroyed meanwhile reads as null. One
// already switched off is left alone, which avoids recycling it twice.
engine::Routine EnemyAdvanced::Dispose(engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds{time};
    if (go && go->activeSelf()) Utilities::ObjectPoolExtensions::Recycle(*go);
}

void EnemyAdvanced::OnDestroy() {
    // ShootAction is static and outlives the enemy, so a listener left on it would call into a
    // destroyed object.
    GunHanddle::ShootAction.Remove(engine::Delegate<>(this, &EnemyAdvanced::OnShoot));
    if (bullet && bullet->activeSelf()) Utilities::ObjectPoolExtensions::Recycle(*bullet);
    if (Audio && audio_) audio_->Unregister(Audio);
}
