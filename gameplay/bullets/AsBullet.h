#pragma once
// A physical projectile fired by a gun. The gun instantiates the bullet template at the shot
// point, facing the aim direction; from then on the bullet decides everything itself:
//
//  - Creation (Awake, while the gun still places it): clears the kill cam's delayed-victory flag,
//    sets the ray lengths (running 200 m, first sweep 15 m), copies the scene's wind, asks the
//    kill cam for a preset (sniper and grenade bullets) and tells it Shoot, and fixes Damage.
//  - First frame (Start): records the shot, plays the firing sound, gives the rigid body its
//    velocity and sweeps the first FirstRaylength metres from the muzzle; when that hits
//    nothing, it looks ahead for a kill-cam target (predicted arc with gravity, straight ray
//    without). Destroys itself LifeTime seconds of game time later.
//  - Every physics step: homing onto a locked target, wind, facing, then one sorted ray sweep
//    from where the previous sweep ended to where the bullet is now (every metre flown, however
//    many frames or physics steps lay between) and, when that hit nothing, the running kill-cam
//    detection. Contact events are never used to find hits.
//
// Impacts go to the hit zone of the struck collider (AsBulletHiter::OnHit), after the kill-cam
// preset has been told (TargetHited; impacts of the first sweep never reach it); grenades and cockpit rockets then explode over an
// area. Hitting a collider tagged as an ally loses the level a second later.
//
// Flight speed: the rigid body's velocity is the forward direction x MuzzleVelocity x the
// reference frame time (1/60 s) x 62. The factor is fixed, not the frame's own time, so one shot
// flies the same at every frame rate: it is the speed the weapons were tuned for at 60 frames a
// second.
//
// Flags only ever go from false to true: firsthited, hited, enemyHit, targetdetected and
// rayShootControl. Once a hit zone was reached (rayShootControl) no further sweep runs. Main
// thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/bullets/BulletType.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class Registry;
class Rigidbody;
}  // namespace engine

namespace Managers {
class AudioManager;
}
namespace Utilities {
class ObjectPool;
}

class AsActionPreset;
class AsBulletHiter;

class AsBullet : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Every layer but 2, 4, 26, 27 and 29: the layers a sweep sees.
    static constexpr int kSweepLayerMask = static_cast<int>(0xd3ffffebu);
    // Only hits within 60 degrees of the shot direction count.
    static constexpr float kSweepConeDot = 0.5f;
    // A sweep this short or shorter looks 100 m back instead.
    static constexpr float kShortSweep = 2.0f;
    static constexpr float kShortSweepLength = 100.0f;
    // The velocity rule's factor and the frame time it is fixed at (see the header comment).
    static constexpr float kVelocityFactor = 62.0f;
    static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
    // Ray lengths set at creation, replacing the construction defaults.
    static constexpr float kCreationRunningRaylength = 200.0f;
    static constexpr float kCreationFirstRaylength = 15.0f;
    // Area explosion: damage multiple, the push of enemy bodies, the upward modifier, and how long
    // the effect and the pushed objects stay.
    static constexpr int kExplosionDamageMultiple = 6;
    static constexpr float kExplosionUpwardsModifier = 100.0f;
    static constexpr float kExplosionFxSeconds = 5.0f;
    static constexpr float kExplodedObjectSeconds = 15.0f;
    // Seconds of game time between an ally hit and the lost level.
    static constexpr float kAllyDefeatSeconds = 1.0f;

    BulletType bulletType = BulletType::AssaultBullet;
    // Colliders found by the last area explosion.
    std::vector<engine::Ref<engine::Collider>> Colliders;
    // Area-explosion effect, taken from the object pool.
    engine::TemplateRef explosionEffect;
    // This bullet's pooled explosion effect; recycled when the bullet ends.
    engine::Ref<engine::GameObject> explosionFX;
    // Metres: radius of the area explosion and of its push.
    int explosionRadius = 0;
    // Played once on every impact when set.
    const engine::AudioClip* gLExplosionSound = nullptr;
    // The bullet most recently started; written on the first frame, read by nothing.
    static inline engine::Ref<AsBullet> Instance;
    // Steer onto a locked target.
    bool Homing = true;
    // The player's gun damage x DamageParameter, fixed at creation; 1 after hitting an ally.
    int Damage = 0;
    int DamageParameter = 0;
    // By-name messages sent upward on every impact (from the struck collider with the damage as
    // a float, and from the bullet); no receiver is required.
    std::string DamageMethodName = "ApplyDamage";
    std::string DoHitMethodName = "DoHit";
    // Metres per second along the shot direction; also the homing speed.
    float MuzzleVelocity = 790.0f;
    // Seconds of game time from the first frame to the bullet's end.
    float LifeTime = 3.0f;
    // Not read.
    float DestroyDuration = 2.0f;
    // Push given to a struck rigid body; hit zones scale the damage velocity by it.
    int HitForce = 50;
    // Hit count (double-shot markers) at which an impact ends the bullet (see the end rule).
    int HitCountMax = 10;
    bool DestroyWhenHit = true;
    // Metres: the running detection ray and the first sweep from the muzzle; the sniper presets
    // replace both from Shoot.
    float RunningRaylength = 40.0f;
    float FirstRaylength = 20.0f;
    // Length of the first detection ray; also the number of one-metre prediction steps.
    float DetectorLength = 2000.0f;
    // Tags that bullets pass through; tags for which an impact may end the bullet; tags whose
    // impact counts toward ending it; tags of allies (hitting one loses the level).
    std::vector<std::string> IgnoreTag{"Player"};
    std::vector<std::string> ShootingTag{"ShootingObject"};
    std::vector<std::string> DestroyerTag{"Finish"};
    std::vector<std::string> AllyTag{"Ally"};
    // Metres per second squared; copied from the scene's wind at creation when there is one.
    engine::Vector3 WindSpeed{};
    // Optional trace of every sweep ray: a template with a line renderer.
    engine::TemplateRef lineRenderer;
    // Not read.
    float HitDistance = 0.0f;
    bool hited = false;
    bool firsthited = false;
    // The bullet ends at the close of the current sweep.
    bool destroyed = false;
    // The kill-cam preset chosen for this bullet, or none.
    engine::Ref<AsActionPreset> actionPreset;
    // Firing position; hit zones measure the shot distance from it.
    engine::Vector3 pointShoot{};
    // Not read.
    static inline int ignoreWalkThru = 0;
    engine::Vector3 initialPosition{};
    engine::Vector3 initialVelocity{};
    engine::Vector3 initialDirection{};
    // Colliders already hit: each is hit at most once.
    std::vector<engine::Ref<engine::Collider>> hittedList;
    // Homing target found by the trajectory prediction, and the predicted hit point relative to it.
    engine::Ref<engine::GameObject> targetLocked;
    engine::Vector3 targetLockedOffset{};
    engine::Ref<engine::Rigidbody> rigidBodyComp;
    // The last impact.
    engine::RaycastHit hit;
    engine::Ref<engine::AudioSource> bulletAudioSource;
    const engine::AudioClip* soundGunFire = nullptr;
    // Pitch spread of the firing sound.
    float randomSoundPitch = 0.0f;
    // A collider tagged "Human" was hit: later hits of that sweep and later sweeps are ignored.
    bool enemyHit = false;
    // A hit zone was reached: no further sweeps.
    bool rayShootControl = false;
    // Metres flown since the previous sweep, measured at each sweep.
    float runningmMagnitude = 0.0f;
    // Where the previous sweep ended.
    engine::Vector3 latestPosition{};
    // Hits on double-shot markers.
    int hitcount = 0;
    // The running detection has reported a target.
    bool targetdetected = false;

    // One sweep: the first one from the muzzle along the shot direction (FIRST), or a running one
    // over the distance flown. Returns whether anything was hit.
    bool RayShoot(bool first);
    // Looks along the predicted arc (gravity and wind) for a kill-cam target, stopping at the
    // first one. Bullets with gravity whose first sweep hit nothing.
    void PredictionTrajectory();
    // One one-metre segment of the prediction; true when it reported a target to the preset.
    bool RayPrediction(const engine::Vector3& lastpos, const engine::Vector3& currentpos);
    // Straight detection for bullets without gravity whose first sweep hit nothing.
    void FirstDetectTarget();
    // The per-step detection ahead of the bullet; reports a target once per bullet.
    void RunningDetectTarget();
    // The area explosion of grenades and cockpit rockets, right after the struck zone's OnHit.
    void GrenadeExplode();
    // Ends the level as lost TIME seconds of game time from now. The wait runs on the current
    // level root, not on this bullet, which is usually destroyed before the time is up.
    void AllyDefeat(float time);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The ally defeat itself, run as a routine of the level root.
    static engine::Routine AllyDefeatRoutine(float time);
    // Recycles the explosion effect after a delay (a routine of this bullet).
    engine::Routine RecycleExplosionFx(float seconds);

    bool TagIn(const std::vector<std::string>& tags, const std::string& tag) const;
    // The audio manager and the pool this bullet used, so that its end never looks them up
    // (or makes them) while the scene is being torn down.
    engine::Ref<Managers::AudioManager> audio_;
    engine::Ref<Utilities::ObjectPool> pool_;
    void DrawTrace(const engine::Vector3& origin, const engine::Vector3& direction, float length);
    // Steps 2 to 11 of one sweep hit; returns false when the hit is skipped.
    bool ProcessSweepHit(const engine::RaycastHit& h, const engine::Vector3& direction, bool first);
    void ReportFirstDetection(AsBulletHiter& zone, const engine::Vector3& point);
    // The zone of a detection hit that may be reported to the preset, or null.
    AsBulletHiter* DetectableZone(const engine::RaycastHit& h) const;
};
