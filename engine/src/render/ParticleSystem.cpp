/*
 * Emits, ages and moves particles on the CPU. Update passes the frame time to Simulate, which runs
 * the emission schedule through EmitFromSchedule, Emit and EmitOne. Playing, paused and
 * awaiting-stop flags steer this: Play starts or resumes, Stop ends emission, and FinishIfDone
 * runs the stop action once the last particle is gone. Particle positions are stored in world or
 * emitter space depending on simulationSpace, so readers need WorldPosition.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
// Shorter cycles are lengthened to this, so a zero duration cannot spin the emission loop.
constexpr float kMinCycle = 0.001f;

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        // PlaySelf returns early on a system that is already playing, so the flags are reset to
        // force a fresh start.
        playing_ = false;
        paused_ = false;
        PlaySelf();
    }
}

// Deactivation drops everything, so a pooled effect comes back clean.
void ParticleSystem::OnDisable() {
    particles_.clear();
    playing_ = false;
    paused_ = false;
    // A stop action still waiting for particles to die is dropped here, not run.
    awaitingStopAction_ = false;
    rateCarry_ = 0.0;
}

void ParticleSystem::Update() {
    const TimeState& t = world().time();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    if (!withChildren) return out;
    // The child search may return this system too; the check keeps it from being handled twice.
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
        if (child != this) out.push_back(child);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren)) s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // A paused system that was playing resumes where it was, with the same random sequence and
    // cycle time. One paused after its emission was stopped falls through and starts anew.
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    // A fixed seed repeats the same sequence on each start.
    random_.InitState(autoRandomSeed ? Random::Shared().NextUInt() : static_cast<std::uint32_t>(randomSeed));
    playing_ = true;
    awaitingStopAction_ = false;
    delayLeft_ = Mathf::Max(0.0f, startDelay);
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* s : Targets(withChildren)) {
        // Read before the flags are cleared, so stopping an idle system does not trigger its stop
        // action.
        const bool wasRunning = s->playing_ || s->paused_;
        s->playing_ = false;
        s->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->particles_.clear();
        if (wasRunning) s->awaitingStopAction_ = true;
        s->FinishIfDone();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren))
        if (s->playing_ || !s->particles_.empty()) s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren)) {
        s->particles_.clear();
        // The cleared particles may have been the last thing a stopped system was waiting for.
        s->FinishIfDone();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::isEmitting() const {
    return playing_ && !paused_ && delayLeft_ <= 0.0f && (loop || cycleTime_ < duration);
}

// One step: existing particles age and move first, then the step's new particles are born where
// the emitter stands now (they move from the next step on), then a finished system stops.
void ParticleSystem::Simulate(float seconds) {
    // Written as a negated comparison so that a NaN step is rejected along with zero and negative
    // ones.
    if (paused_ || !(seconds > 0.0f)) return;
    Age(seconds);
    if (playing_) EmitFromSchedule(seconds);
    FinishIfDone();
}

void ParticleSystem::Age(float seconds) {
    std::erase_if(particles_, [seconds](Particle& p) {
        p.remainingLifetime -= seconds;
        return p.remainingLifetime <= 0.0f;
    });
    if (particles_.empty()) return;
    Vector3 gravity = kGravity * gravityModifier;
    // Local particles move in the emitter's axes, so gravity is turned into them to keep pulling
    // down in the world.
    if (simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        // Runs from 0 at birth to 1 at death: with 1 second left of 4, age is 0.75, and an
        // endSizeMultiplier of 0.5 gives 0.625 of the start size.
        const float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
        p.color = colorOverLifetime ? Color::Lerp(p.startColor, endColor, age) : p.startColor;
        p.size = sizeOverLifetime ? p.startSize * Mathf::Lerp(1.0f, endSizeMultiplier, age) : p.startSize;
    }
}

void ParticleSystem::EmitFromSchedule(float seconds) {
    float left = seconds;
    if (delayLeft_ > 0.0f) {
        // A step that ends within the delay emits nothing; one that outlasts it spends just the
        // remainder on emission.
        if (left <= delayLeft_) {
            delayLeft_ -= left;
            return;
        }
        left -= delayLeft_;
        delayLeft_ = 0.0f;
    }
    const float cycle = Mathf::Max(duration, kMinCycle);
    while (left > 0.0f && (loop || cycleTime_ < cycle)) {
        // Steps are cut at the cycle's end: with a looping 1 second cycle at 0.75, a step of 0.5
        // becomes 0.25 up to the end and 0.25 from the new start.
        const float step = Mathf::Min(left, cycle - cycleTime_);
        const float from = cycleTime_, to = cycleTime_ + step;
        // The fraction of a particle carries over, so low rates still emit: at 10 per second and
        // steps of 0.04 the carry reaches 0.4, 0.8, then 1.2, which emits one and keeps 0.2.
        rateCarry_ += static_cast<double>(Mathf::Max(0.0f, emissionRate)) * step;
        const int due = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= due;
        Emit(due);
        // The interval includes its start but not its end, so a burst on the border between two
        // steps fires once.
        for (const Burst& b : bursts)
            if (b.time >= from && b.time < to) Emit(b.count);
        cycleTime_ = to;
        left -= step;
        if (cycleTime_ >= cycle && loop) cycleTime_ = 0.0f;
    }
    if (!loop && cycleTime_ >= cycle) cycleTime_ = cycle;
}

void ParticleSystem::FinishIfDone() {
    // A non-looping system ends by itself here, but not before its last particle has died.
    if (playing_ && !loop && cycleTime_ >= Mathf::Max(duration, kMinCycle) && particles_.empty()) {
        playing_ = false;
        awaitingStopAction_ = true;
    }
    if (!awaitingStopAction_ || playing_ || !particles_.empty()) return;
    // Cleared before the action so that a call back into this method finds nothing pending.
    awaitingStopAction_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: engine::Destroy(gameObject()); break;
    }
}

float ParticleSystem::Draw(const Range& range) { return random_.Range(range.min, range.max); }

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vector3 position, direction = Vector3::forward;
    switch (shape) {
        case ParticleSystemShape::Point: break;
        case ParticleSystemShape::Sphere: {
            position = random_.insideUnitSphere() * shapeRadius;
            // A point almost at the centre has no usable direction of its own, so a random one
            // replaces it.
            direction = position.sqrMagnitude() > 1e-12f ? position.normalized() : random_.onUnitSphere();
            break;
        }
        case ParticleSystemShape::Cone: {
            // A point on the base disc; the farther out, the more the direction leans out, up to
            // the cone's angle at the rim.
            const float along = std::sqrt(random_.value());
            const float phi = random_.Range(0.0f, 2.0f * Mathf::PI);
            const Vector3 radial{std::cos(phi), std::sin(phi), 0.0f};
            position = radial * (along * Mathf::Max(0.0f, shapeRadius));
            const float tilt = Mathf::Clamp(shapeAngle, 0.0f, 90.0f) * along * Mathf::Deg2Rad;
            direction = Vector3::forward * std::cos(tilt) + radial * std::sin(tilt);
            break;
        }
    }
    Particle p;
    p.startLifetime = Draw(startLifetime);
    const float speed = Draw(startSpeed);
    p.startSize = p.size = Mathf::Max(0.0f, Draw(startSize));
    p.startColor = p.color = startColor;
    // Checked after the draws, so a particle dropped for its lifetime still advances the random
    // sequence.
    if (p.startLifetime <= 0.0f) return;
    p.remainingLifetime = p.startLifetime;
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform().TransformPoint(particle.position);
}

}  // namespace engine
