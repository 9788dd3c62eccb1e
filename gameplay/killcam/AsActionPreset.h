#pragma once
// A kill-cam preset: a scene component that choreographs the kill cam for one bullet. The kill
// cam holds three lists of presets; each sniper or grenade bullet draws one at creation and calls
// it at five moments of its flight: Shoot (creation), FirstDetected (the first sweep's area, the
// prediction or the straight ray found a target), TargetDetected (the running detection found
// one), TargetHited (impact on a hit zone, before the zone's own reaction) and OnBulletDestroy
// (the bullet ended by an impact).
//
// These base operations record the shot's state in the kill cam; the preset kinds add their
// camera work and call the base operation last. Without a kill cam nothing happens.
//
// The kinds share three guards: the Human guard (the whole call, base included, does nothing
// unless the zone's object is tagged "Human", so shots at vehicles and props keep normal speed),
// the action guard (the kind's own part is skipped while the kill cam's InAction is set: another
// call already took over the view in this frame) and the hit guard (the same with HitTarget).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}  // namespace engine

class AsActionCamera;
class AsBullet;
class AsBulletHiter;

class AsActionPreset : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Set on the kill cam's first frame by Initialize.
    engine::Ref<AsActionCamera> ActionCam;
    // Metres behind the camera's target position; the bullet overwrites it from the zone's
    // BaseActionDistance before every call but Shoot.
    float BaseDistance = 0.0f;

    // Finds the scene's kill cam.
    void Initialize();

    virtual void Shoot(engine::GameObject& bullet);
    virtual void FirstDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point);
    virtual void TargetDetected(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point);
    virtual void TargetHited(AsBullet& bullet, AsBulletHiter& target, const engine::Vector3& point);
    // The shot ends at normal speed unless the bullet struck a hit zone.
    virtual void OnBulletDestroy();

protected:
    // The bullet's placement: position B and its forward, right and up directions.
    struct BulletFrame {
        engine::Vector3 B, F, R, U;
    };
    static BulletFrame FrameOf(const engine::Transform& bullet);
    static bool IsHuman(const AsBulletHiter& target);
    // The kill cam, or none.
    AsActionCamera* Cam() const;
    // The camera goes to POSITION, eased once a detection was told in this shot, at once before.
    void MoveEased(const engine::Vector3& position) const;
    // The look-at object is dropped when it is BULLET (the impact hands the view to the target).
    void DropBulletLookAt(const AsBullet& bullet) const;
    // The fields every kind's Shoot sets: no takeover yet, the camera looks at BULLET.
    void ShootCommon(engine::GameObject& bullet) const;
    // Sniper kinds: the bullet's detection rays get this preset's lengths.
    static void CopyRayLengths(engine::GameObject& bullet, float running, float first);

private:
    void Detect(AsBullet& bullet, AsBulletHiter& target);
};
