/*
 * Flies a bullet and turns ray sweeps into impacts. Start runs the first sweep from the muzzle and
 * FixedUpdate the later ones; both go through RayShoot, which passes sorted hits to
 * ProcessSweepHit for damage, hit zones and explosions. Separate detection rays announce upcoming
 * targets to the kill cam's preset, and an impact of the first sweep silences them. Fields carry
 * the state between steps: latestPosition joins one sweep to the next, hittedList keeps a collider
 * from being struck twice, and destroyed is set during a sweep but acted on at its close. Awake
 * has to come before Start, since it picks the preset and fixes the ray lengths and Damage.
 */
#include "gameplay/bullets/AsBullet.h"

#include <algorithm>

#include "core/data/PlayerData.h"
#include "core/media/AudioManager.h"
#include "core/util/ObjectPool.h"
#include "core/util/ObjectPoolExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Messages.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "gameplay/bullets/AsEnvironment.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hits/Hit_DoubleShot.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/AsActionPreset.h"

using Utilities::ObjectPoolExtensions;

namespace {

// A direction of unit length, or zero for a vector of 1e-5 or shorter.
engine::Vector3 Direction(const engine::Vector3& v) {
    const float length = v.magnitude();
    // The threshold avoids dividing by zero; callers that set a facing test for the zero result
    // and keep the old facing.
    return length > 1e-5f ? v / length : engine::Vector3{};
}

}  // namespace

// Values registered here for RunningRaylength, FirstRaylength and Damage are overwritten by Awake,
// so editing them in a template does not change a shot.
void AsBullet::Reflect(engine::Registry& registry) {
    registry.Component<AsBullet>("AsBullet")
        .Field("bulletType", &AsBullet::bulletType)
        .Field("Colliders", &AsBullet::Colliders)
        .Field("explosionEffect", &AsBullet::explosionEffect)
        .Field("explosionFX", &AsBullet::explosionFX)
        .Field("explosionRadius", &AsBullet::explosionRadius)
        .Field("gLExplosionSound", &AsBullet::gLExplosionSound)
        .Field("Homing", &AsBullet::Homing)
        .Field("Damage", &AsBullet::Damage)
        .Field("DamageParameter", &AsBullet::DamageParameter)
        .Field("DamageMethodName", &AsBullet::DamageMethodName)
        .Field("DoHitMethodName", &AsBullet::DoHitMethodName)
        .Field("MuzzleVelocity", &AsBullet::MuzzleVelocity)
        .Field("LifeTime", &AsBullet::LifeTime)
        .Field("DestroyDuration", &AsBullet::DestroyDuration)
        .Field("HitForce", &AsBullet::HitForce)
        .Field("HitCountMax", &AsBullet::HitCountMax)
        .Field("DestroyWhenHit", &AsBullet::DestroyWhenHit)
        .Field("RunningRaylength", &AsBullet::RunningRaylength)
        .Field("FirstRaylength", &AsBullet::FirstRaylength)
        .Field("DetectorLength", &AsBullet::DetectorLength)
        .Field("IgnoreTag", &AsBullet::IgnoreTag)
        .Field("ShootingTag", &AsBullet::ShootingTag)
        .Field("DestroyerTag", &AsBullet::DestroyerTag)
        .Field("AllyTag", &AsBullet::AllyTag)
        .Field("WindSpeed", &AsBullet::WindSpeed)
        .Field("lineRenderer", &AsBullet::lineRenderer)
        .Field("HitDistance", &AsBullet::HitDistance)
        .Field("actionPreset", &AsBullet::actionPreset)
        .Field("pointShoot", &AsBullet::pointShoot)
        .Field("bulletAudioSource", &AsBullet::bulletAudioSource)
        .Field("soundGunFire", &AsBullet::soundGunFire)
        .Field("randomSoundPitch", &AsBullet::randomSoundPitch);
}


bool AsBullet::TagIn(const std::vector<std::string>& tags, const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Creation, while the gun still places the bullet.
void AsBullet::Awake() {
    // The scene may have no kill cam; the bullet then keeps whatever preset it was given and flies
    // as usual.
    AsActionCamera* cam = AsSniperKit::ActionCam.get();
    if (cam) cam->showVictory = false;
    // Both lengths are set before the preset's Shoot below, because a preset may replace them
    // there; setting them later would undo its choice.
    RunningRaylength = kCreationRunningRaylength;
    FirstRaylength = kCreationFirstRaylength;
    if (auto environment = AsSniperKit::Environment.get()) WindSpeed = environment->WindSpeed;
    if (cam && (bulletType == BulletType::SniperBullet || bulletType == BulletType::GrenadeBullet)) {
        const bool sniper = bulletType == BulletType::SniperBullet;
        const auto& list = sniper ? cam->ActionPresets_SniperCam : cam->ActionPresets_GrenadeCam;
        AsActionPreset* preset = cam->GetPresets(static_cast<int>(list.size()),
                                                 sniper ? AsActionCamera::kSniperType : AsActionCamera::kGrenadeType);
        // Stored before Shoot is called. A null result clears the field, which turns off detection
        // and impact reports for this bullet.
        actionPreset = preset;
        if (preset) preset->Shoot(gameObject());
    }
    enemyHit = false;
    rayShootControl = false;
    // A whole-number product: gun damage 20 with DamageParameter 3 gives 60. DamageParameter
    // defaults to 0, so a template that leaves it unset deals no damage.
    Damage = Datas::PlayerData::GunDamage() * DamageParameter;
}

void AsBullet::Start() {
    // The shot's origin, direction and velocity must be recorded before the first sweep, which
    // reads them instead of the transform.
    Instance = this;
    hited = firsthited = destroyed = false;
    targetLocked.reset();
    const engine::Vector3 position = transform().position();
    initialDirection = transform().forward();
    initialVelocity = initialDirection * MuzzleVelocity;
    // With latestPosition at the muzzle, the first running sweep covers the flight from the very
    // start; colliders the first sweep already struck are skipped through hittedList.
    initialPosition = pointShoot = latestPosition = position;

    bulletAudioSource = GetComponent<engine::AudioSource>();
    if (bulletAudioSource) {
        audio_ = Managers::AudioManager::Instance();
        if (audio_) audio_->Register(bulletAudioSource);
        bulletAudioSource->set_clip(soundGunFire);
        // A randomSoundPitch of 0.1 gives a pitch between 0.9 and 1.1.
        bulletAudioSource->set_pitch(1.0f + engine::Random::Range(-randomSoundPitch, randomSoundPitch));
        bulletAudioSource->Play();
    }
    rigidBodyComp = GetComponent<engine::Rigidbody>();
    if (rigidBodyComp) {
        // Without drag, only gravity, wind, homing and collisions change the speed. With the
        // default MuzzleVelocity of 790 the body starts at 790 x 62 / 60, about 816 metres per
        // second.
        rigidBodyComp->set_mass(1.0f);
        rigidBodyComp->set_drag(0.0f);
        rigidBodyComp->set_angularDrag(0.0f);
        // Fixed at the reference frame time, so one shot flies the same at every frame rate.
        rigidBodyComp->set_velocity(initialVelocity * (kReferenceFrameTime * kVelocityFactor));
    }
    // Any accepted hit skips the look-ahead, even one that does not end the bullet, since
    // firsthited would block its reports anyway.
    if (!RayShoot(true)) {
        if (rigidBodyComp && rigidBodyComp->useGravity()) PredictionTrajectory();
        else FirstDetectTarget();
    }
    const engine::Vector3 facing = Direction(initialVelocity);
    if (facing != engine::Vector3{}) transform().set_forward(facing);
    engine::Destroy(gameObject(), LifeTime);
}

void AsBullet::FixedUpdate() {
    if (rigidBodyComp) {
        // A lock comes from the trajectory prediction, so bullets without gravity never home. It
        // lasts until the first accepted hit or the report of the running detection.
        if (targetLocked && Homing) {
            // Aims at the predicted impact point rather than the target's origin: a target now at
            // (10, 0, 50) with offset (0, 1.5, 0) is steered for at (10, 1.5, 50). The offset is
            // in world axes and does not turn with the target.
            const engine::Vector3 aim = targetLocked->transform().position() + targetLockedOffset - transform().position();
            rigidBodyComp->set_velocity(Direction(aim) * MuzzleVelocity);
        }
        // Wind acts as an acceleration, added after homing has replaced the velocity. A wind of 5
        // over a 0.02 s step adds 0.1 metres per second.
        rigidBodyComp->set_velocity(rigidBodyComp->velocity() + WindSpeed * engine::Time::deltaTime());
        const engine::Vector3 facing = Direction(rigidBodyComp->velocity());
        if (facing != engine::Vector3{}) transform().set_forward(facing);
    }
    if (!destroyed && !rayShootControl) {
        RayShoot(false);
        // hited is never cleared after Start, so one accepted hit of a running sweep ends this
        // detection for good.
        if (!hited) RunningDetectTarget();
    }
    // Must follow the sweep: updated earlier, the distance flown would come out as zero and the
    // sweep would take the short fallback.
    latestPosition = transform().position();
}

bool AsBullet::RayShoot(bool first) {
    const engine::Vector3 now = transform().position();
    engine::Vector3 direction = initialDirection;
    engine::Vector3 origin = initialPosition;
    float length = FirstRaylength;
    if (!first) {
        // A running sweep spans the path from where the previous one ended to where the bullet is
        // now, measured here and not once a frame: a frame may hold no physics step or several.
        runningmMagnitude = engine::Vector3::Distance(now, latestPosition);
        length = runningmMagnitude;
        // At 816 metres per second and a 0.02 s step the sweep is about 16.3 m. A distance of
        // exactly 2 m still counts as short.
        if (length > kShortSweep) {
            direction = (now - latestPosition) / length;
            origin = latestPosition;
        } else {
            // Without a rigid body the bullet's facing stands in for its velocity.
            direction = rigidBodyComp ? Direction(rigidBodyComp->velocity()) : transform().forward();
            length = kShortSweepLength;
            // The ray ends at the bullet and starts 100 m behind it, possibly behind the shooter;
            // the cone test in ProcessSweepHit drops what lies behind the muzzle.
            origin = now - direction * length;
        }
    } else if (length <= kShortSweep) {
        // The first sweep has no path behind it, so here the longer ray reaches forward from the
        // muzzle.
        length = kShortSweepLength;
    }
    DrawTrace(origin, direction, length);

    bool any = false;
    // Sorted order matters because a hit can set enemyHit, which discards the hits after it. The
    // loop does not stop on destroyed, so colliders further along the same ray can still be
    // struck.
    for (const engine::RaycastHit& h : engine::Physics::RaycastAllSorted(origin, direction, length, kSweepLayerMask)) {
        if (ProcessSweepHit(h, direction, first)) any = true;
    }
    if (destroyed) {
        // The preset hears of the end while the bullet still exists. destroyed is set only by
        // accepted hits, so Start never begins its look-ahead after this.
        if (actionPreset) actionPreset->OnBulletDestroy();
        engine::Destroy(gameObject());
    }
    return any;
}

bool AsBullet::ProcessSweepHit(const engine::RaycastHit& h, const engine::Vector3& direction, bool first) {
    if (!h.collider) return false;
    // Measured from the firing point, not from the bullet: a hit 45 degrees off the shot has a dot
    // of about 0.71 and counts, while one at 60 degrees or behind the muzzle does not.
    if (engine::Vector3::Dot(Direction(h.point - initialPosition), initialDirection) <= kSweepConeDot) return false;
    engine::GameObject& struck = h.collider->gameObject();
    // A copy, so the end rule below still has the tag whatever the hit zone does to the struck
    // object.
    const std::string tag = struck.tag();
    // Tested ahead of the skip rules, so an ally whose tag is also in IgnoreTag still loses the
    // level. The lowered Damage applies to the rest of the flight, including an explosion.
    if (TagIn(AllyTag, tag)) {
        AllyDefeat(kAllyDefeatSeconds);
        Damage = 1;
    }
    // Sweeps start at or behind the bullet, so its own colliders, including those on child objects
    // of its rigid body, can turn up in the list.
    const bool own = &struck == &gameObject() || (rigidBodyComp && h.collider->attachedRigidbody() == rigidBodyComp.get());
    const bool seen = std::find(hittedList.begin(), hittedList.end(), h.collider) != hittedList.end();
    if (TagIn(IgnoreTag, tag) || own || enemyHit || seen) return false;
    // Short sweeps overlap by almost their whole 100 m, so without this record a slow bullet would
    // strike the same collider on step after step.
    hittedList.push_back(h.collider);

    // Stored before the zone is handled, because GrenadeExplode takes its place and normal from
    // here.
    hit = h;
    (first ? firsthited : hited) = true;
    targetLocked.reset();
    if (auto* body = h.collider->attachedRigidbody()) {
        body->AddForce(direction * static_cast<float>(HitForce) * engine::Time::deltaTime(), engine::ForceMode::Force);
    }
    if (struck.GetComponent<Hit_DoubleShot>()) ++hitcount;
    if (auto* zone = struck.GetComponent<AsBulletHiter>()) {
        // The kill cam learns of the impact before the zone reacts; an impact of the first sweep
        // never reaches it.
        if (actionPreset && !firsthited && zone->HasAction) {
            actionPreset->BaseDistance = zone->BaseActionDistance;
            actionPreset->TargetHited(*this, *zone, h.point);
        }
        // Explosive rounds do not set destroyed here; whether they end is left to the rule at the
        // bottom. Without a hit zone on the struck collider there is no explosion.
        if (bulletType == BulletType::GrenadeBullet || bulletType == BulletType::CockpitRocket) {
            zone->OnHit(h, *this);
            GrenadeExplode();
        } else {
            if (tag == "Human") enemyHit = true;
            zone->OnHit(h, *this);
            destroyed = true;
        }
        rayShootControl = true;
    }
    if (gLExplosionSound && bulletAudioSource) bulletAudioSource->PlayOneShot(gLExplosionSound);
    // Checked again because the zone's reaction or the explosion may have removed the collider.
    if (h.collider) engine::SendMessageUpwards(h.collider->gameObject(), DamageMethodName, static_cast<float>(Damage));
    engine::SendMessageUpwards(gameObject(), DoHitMethodName);
    // Both parts must hold: with the defaults, a hit on "ShootingObject" ends the bullet, while a
    // hit on an untagged wall without a hit zone does not. The zone branch above sets destroyed
    // regardless of tags.
    const bool ends = DestroyWhenHit || hitcount >= HitCountMax || TagIn(DestroyerTag, tag) || tag == "Human";
    if (ends && TagIn(ShootingTag, tag)) destroyed = true;
    return true;
}

void AsBullet::PredictionTrajectory() {
    const engine::Vector3 g = rigidBodyComp && rigidBodyComp->useGravity() ? engine::Physics::gravity() : engine::Vector3{};
    const int steps = static_cast<int>(DetectorLength);
    const float speed = initialVelocity.magnitude();
    // Also guards the division below. DetectorLength is cut to a whole number of steps, so
    // anything under 1 predicts nothing.
    if (steps <= 0 || speed <= 0.0f) return;
    // About one metre of flight per step.
    const float dt = 1.0f / speed;
    engine::Vector3 p = initialPosition;
    engine::Vector3 v = initialVelocity;
    for (int i = 0; i < steps; ++i) {
        const engine::Vector3 q = p + v * dt + g * (0.5f * dt * dt);
        if (RayPrediction(p, q)) return;
        v = v + g * dt + WindSpeed * dt;
        p = q;
    }
}

bool AsBullet::RayPrediction(const engine::Vector3& lastpos, const engine::Vector3& currentpos) {
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(lastpos, Direction(currentpos - lastpos), 1.0f)) {
        if (!h.collider) continue;
        auto* zone = h.collider->gameObject().GetComponent<AsBulletHiter>();
        if (!zone || !zone->HasAction) continue;
        // The lock is taken even without a preset; then nothing returns true, the whole arc is
        // walked and the last zone found keeps the lock.
        targetLocked = &zone->gameObject();
        targetLockedOffset = h.point - zone->transform().position();
        if (actionPreset && !firsthited) {
            ReportFirstDetection(*zone, h.point);
            return true;
        }
    }
    return false;
}

AsBulletHiter* AsBullet::DetectableZone(const engine::RaycastHit& h) const {
    // Callers use actionPreset unchecked after a non-null result, so this test must stay.
    if (!h.collider || !actionPreset || firsthited) return nullptr;
    engine::GameObject& struck = h.collider->gameObject();
    if (TagIn(IgnoreTag, struck.tag()) || &struck == &gameObject()) return nullptr;
    auto* zone = struck.GetComponent<AsBulletHiter>();
    return zone && zone->HasAction ? zone : nullptr;
}

void AsBullet::ReportFirstDetection(AsBulletHiter& zone, const engine::Vector3& point) {
    // The distance is set first so that the preset already has it when the call arrives. Callers
    // must have checked that actionPreset is set.
    actionPreset->BaseDistance = zone.BaseActionDistance;
    actionPreset->FirstDetected(*this, zone, point);
}

void AsBullet::FirstDetectTarget() {
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(transform().position(), transform().forward(), DetectorLength)) {
        // Does not stop at the first match: every detectable zone on the ray is reported.
        if (auto* zone = DetectableZone(h)) ReportFirstDetection(*zone, h.point);
    }
}

void AsBullet::RunningDetectTarget() {
    for (const engine::RaycastHit& h :
         engine::Physics::RaycastAll(transform().position(), transform().forward(), RunningRaylength)) {
        // Inside the loop this both stops after the first report and keeps later steps from
        // reporting again.
        if (targetdetected) return;
        auto* zone = DetectableZone(h);
        if (!zone) continue;
        actionPreset->BaseDistance = zone->BaseActionDistance;
        actionPreset->TargetDetected(*this, *zone, h.point);
        targetdetected = true;
        // Ends homing: from the next step the bullet keeps its velocity, changed only by wind and
        // physics.
        targetLocked.reset();
    }
}

void AsBullet::GrenadeExplode() {
    // The effect goes where the bullet struck: an impact of the first sweep lies up to its length
    // ahead of the bullet, which has not flown yet, and a fast rocket is a step past its impact.
    if (!explosionEffect.empty()) {
        pool_ = Utilities::ObjectPool::Instance();
        explosionFX = ObjectPoolExtensions::Spawn(explosionEffect, hit.point, engine::Quaternion::identity);
    }
    // The centre sits off the impact along the normal's height and depth, never its width.
    const engine::Vector3 centre = hit.point + engine::Vector3{0.0f, hit.normal.y * 1.5f, hit.normal.z * 1.5f};
    const float radius = static_cast<float>(explosionRadius);
    Colliders = engine::Physics::OverlapSphere(centre, radius);
    std::vector<engine::Ref<engine::GameObject>> pushed;
    for (auto& collider : Colliders) {
        if (!collider) continue;
        collider->set_isTrigger(false);
        if (auto* outline = collider->gameObject().GetComponent<engine::OutlineHighlight>()) outline->set_enabled(false);
        engine::Rigidbody* body = collider->attachedRigidbody();
        // Colliders without a rigid body have already lost their trigger flag and outline, but are
        // neither pushed nor damaged.
        if (!body || body->gameObject().CompareTag("Player")) continue;
        // The bones of an enemy stay with it: its dead body takes their place, pushed by the blast,
        // and loose bones would show the enemy twice.
        if (!body->gameObject().GetComponent<DamageManager>() && body->gameObject().GetComponentInParent<DamageManager>()) {
            continue;
        }
        body->transform().SetParent(BattleLinks::CurrentLevel(), true);
        // A kinematic body ignores forces, so this has to come before the push.
        body->set_isKinematic(false);
        body->AddExplosionForce(static_cast<float>(Damage), transform().position(), radius, kExplosionUpwardsModifier);
        pushed.emplace_back(&body->gameObject());
        if (auto* damage = body->gameObject().GetComponent<DamageManager>()) {
            // Damage 60 becomes 360 here; after an ally hit it is 1 x 6 = 6.
            damage->ApplyDamage(Damage * kExplosionDamageMultiple, engine::Vector3::up * 3.0f, &gameObject(), 0.0f, true);
        }
    }
    if (explosionFX) StartCoroutine(RecycleExplosionFx(kExplosionFxSeconds));
    for (auto& object : pushed) {
        // The references are checked because the damage dealt in the loop may already have removed
        // an object.
        if (object) engine::Destroy(*object, kExplodedObjectSeconds);
    }
}

engine::Routine AsBullet::RecycleExplosionFx(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (explosionFX && pool_) pool_->Recycle(*explosionFX);
    // Clearing the reference keeps OnDestroy from recycling the same effect a second time.
    explosionFX.reset();
}

void AsBullet::AllyDefeat(float time) {
    // The wait runs on the level root, not on this bullet, which is usually gone before the
    // second is up; a level disposed meanwhile takes the wait with it.
    engine::Transform* level = BattleLinks::CurrentLevel();
    if (!level) {
        engine::log::Warning("AsBullet: an ally was hit, but there is no current level to lose");
        return;
    }
    // The routine is static and gets the time by value, so it touches nothing of a bullet that may
    // be gone when it resumes.
    level->StartCoroutine(AllyDefeatRoutine(time));
}

engine::Routine AsBullet::AllyDefeatRoutine(float time) {
    co_await engine::WaitForSeconds{time};
    BattleLinks::LevelComplete(false, 0, "allytagcheckAsBullet");
}

void AsBullet::DrawTrace(const engine::Vector3& origin, const engine::Vector3& direction, float length) {
    // Leaving the template empty turns tracing off; otherwise each sweep creates its own trace
    // object.
    if (lineRenderer.empty()) return;
    engine::GameObject* trace = engine::Instantiate(lineRenderer);
    if (!trace) return;
    if (auto* line = trace->GetComponentInChildren<engine::LineRenderer>()) {
        line->set_positionCount(2);
        line->SetPosition(0, origin);
        line->SetPosition(1, origin + direction * length);
    }
    engine::Destroy(*trace, 3.0f);
}

void AsBullet::OnDestroy() {
    if (bulletAudioSource && audio_) audio_->Unregister(bulletAudioSource);
    // Covers a bullet that ends before its recycling routine has finished the wait; after that the
    // reference is empty and nothing happens.
    if (explosionFX && pool_) pool_->Recycle(*explosionFX);
}
