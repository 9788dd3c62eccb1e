#pragma once
// The base of every hit zone: a component on a collider that bullets can strike (an enemy's head
// or body, a barrier, a hanging target, a double-shot marker, and the vehicle, chest, bonus and
// prop zones built on it). The bullet calls OnHit once per struck collider that carries a zone,
// after it has told the kill-cam preset of the impact.
//
// The base reaction places the impact effects: the double-hit effect alone when the bullet's
// double-shot count is exactly 2; otherwise the decal, blood (once per zone), hit sparks and
// the flow effect, pooled where the design says. Suffix 1 marks a head for the damage component.
// Every kind overrides OnHit and runs the base reaction as part of its own, at its end unless
// its own description says otherwise.
//
// Timed parts: DestroyFX waits in game time; DoDelayed waits in real time and is meant to be run
// on a component that outlives the zone (the zones run it on the top bar's view-model), so a hit
// marker always goes back off even when the hit destroyed the zone's owner.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class AudioClip;
class GameObject;
class Registry;
}  // namespace engine

class AsBullet;
class DamageManager;

class AsBulletHiter : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Offset of the double-hit effect above the hit point.
    static constexpr float kDoubleHitRise = 1.0f;
    // Seconds before pooled sparks and flow effects go back to the pool.
    static constexpr float kPooledEffectSeconds = 1.0f;

    // Blood and sparks are attached to the zone and named "enemyFX" and "FX".
    bool ParticleSticky = true;
    // Shown instead of every other effect when the bullet's double-shot count is exactly 2.
    engine::TemplateRef DoubleHit;
    // Hit sparks (pooled).
    engine::TemplateRef ParticleHit;
    // A flowing effect attached to the struck object (pooled).
    engine::TemplateRef ParticleFlow;
    // When set the zone bleeds; the blood actually used is the player controller's enemyBlood
    // (this one when the scene has no player).
    engine::TemplateRef EnemyBlood;
    // Not read.
    float ParticleLifeTime = 5.0f;
    float ParticleParticleFlowLifeTime = 5.0f;
    // The zone's owner; when not set, found on the first frame: the nearest object above the zone
    // (or the zone itself) with a damage manager, else the top of its hierarchy.
    engine::Ref<engine::GameObject> RootObject;
    // Decal left at the impact point.
    engine::TemplateRef DecayFX;
    // Seconds: lifetime of the decal and of the double-hit effect.
    float DecayDuration = 5.0f;
    // Zone code handed to the damage component; 1 marks a head.
    int Suffix = 0;
    // Impact sounds: 0 for the impact itself, 1 for armour pieces flying off.
    std::vector<const engine::AudioClip*> Sounds;
    // The zone takes part in the kill cam (detection and impact calls).
    bool HasAction = true;
    // Camera distance handed to the kill-cam preset.
    float BaseActionDistance = 0.0f;
    // The effects placed last.
    engine::Ref<engine::GameObject> decay;
    engine::Ref<engine::GameObject> hitparticle;
    engine::Ref<engine::GameObject> flowparticle;
    engine::Ref<engine::GameObject> enemyBlood;
    // The zone already bleeds: no further blood.
    bool isEnemyBleeding = false;
    // No decal for this zone.
    bool bomb = false;

    // The base reaction (see the header comment).
    virtual void OnHit(const engine::RaycastHit& hit, AsBullet& bullet);
    // Plays entry I of Sounds through the audio manager's impact voice; POINT is not used. An
    // index outside the list plays nothing.
    void AddAudio(const engine::Vector3& point, int i);
    // Waits TIME seconds of game time, then recycles GO to its pool when it still exists.
    engine::Routine DestroyFX(engine::Ref<engine::GameObject> go, float time);
    // Waits DELAY seconds of real time, then runs CALLBACK when set. Start it on a component that
    // outlives the zone.
    static engine::Routine DoDelayed(float delay, std::function<void()> callback);

    void Start() override;

protected:
    // The top bar's hit marker for DELAY seconds of real time, except with the grenade launcher,
    // the machine gun and the cockpit rocket.
    void ShowHitMarker(float delay);
    // The damage an enemy zone of multiplier MULT passes on for BULLET striking at HIT.
    void PassDamage(DamageManager& damageManager, float mult, const engine::RaycastHit& hit, AsBullet& bullet);
    // Switches off the outline highlight of GO and of its children.
    static void OutlineOff(engine::GameObject& go);
    // Detaches every piece, makes it a free body pushed along the bullet, plays the armour sound
    // and destroys it after SECONDS.
    void KnockOff(std::vector<engine::Ref<engine::GameObject>>& pieces, AsBullet& bullet, float impulse,
                  float seconds);
};
