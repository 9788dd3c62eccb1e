#pragma once
// A particle system: a CPU simulation of short-lived points that the window draws as camera-facing
// billboards (sparks, smoke, blood, muzzle flashes).
//
// A cycle lasts `duration` seconds after a start delay; while it runs, particles are emitted at
// `emissionRate` per second plus the `bursts` at their times in the cycle. A looping system
// starts the next cycle at once (bursts fire again); a non-looping one stops emitting at the end
// of its cycle and stops playing when its last particle has died. Each new particle leaves the
// emitter's shape with a lifetime, speed, size and colour drawn from the start values, then
// falls with gravity x gravityModifier (world gravity (0, -9.81, 0)) and fades its colour and
// size toward the ends given when those are on.
//
// Time: the simulation advances in the object's Update by the frame's game time (scaled: it
// stands still at time scale 0 and slows in slow motion), or by real time with useUnscaledTime.
// A particle emitted during a step is first moved in the next step. The system simulates while
// it is enabled and its object is active in the hierarchy; deactivating the object (or disabling
// the component) stops it and drops its particles, and with playOnAwake every activation plays it
// from the start, so a pooled effect plays afresh each time it is taken from the pool.
//
// Randomness comes from the system's own Random::Generator, seeded at each Play from randomSeed,
// or from the shared engine Random when autoRandomSeed is on (the default), so a seeded game
// emits the same particles every run. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

class Material;

enum class ParticleSystemSimulationSpace : std::uint8_t { Local, World };
// Point: from the centre along +Z. Sphere: from inside the radius, outward. Cone: from a disc of
// the radius in the XY plane, along +Z opened up to shapeAngle degrees at the rim.
enum class ParticleSystemShape : std::uint8_t { Point, Sphere, Cone };
enum class ParticleSystemStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };
// What happens once the system has stopped and its last particle died.
enum class ParticleSystemStopAction : std::uint8_t { None, Disable, Destroy };

class ParticleSystem : public Component {
public:
    // A value drawn uniformly in [min, max] (a constant when they are equal).
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
        Range() = default;
        Range(float constant) : min(constant), max(constant) {}
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    // COUNT particles at TIME seconds into each cycle.
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct Particle {
        // In the simulation space (local to the object, or world).
        Vector3 position;
        Vector3 velocity;
        float remainingLifetime = 0.0f;
        float startLifetime = 0.0f;
        float startSize = 0.0f;
        float size = 0.0f;
        Color startColor;
        Color color;
    };

    // Settings (serialized).
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    Range startSize{1.0f};
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    float emissionRate = 10.0f;
    std::vector<Burst> bursts;
    ParticleSystemShape shape = ParticleSystemShape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;
    // Colour and size over the lifetime: linear from the start values to endColor and to
    // startSize x endSizeMultiplier.
    bool colorOverLifetime = false;
    Color endColor = Color::clear;
    bool sizeOverLifetime = false;
    float endSizeMultiplier = 0.0f;
    bool autoRandomSeed = true;
    int randomSeed = 0;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    // What the billboards are drawn with (a content material; none: plain start colours).
    Material* material = nullptr;

    // Control. WITHCHILDREN also reaches the particle systems of the children (active ones).
    // Play starts from the beginning of a cycle unless the system is paused (then it resumes).
    void Play(bool withChildren = true);
    // Stops emitting; the particles live out their lifetimes unless told to clear.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Holds every particle where it is until Play.
    void Pause(bool withChildren = true);
    // Drops every live particle (playing goes on).
    void Clear(bool withChildren = true);
    // Emits COUNT particles now, playing or not (at most up to maxParticles).
    void Emit(int count);
    // Advances the simulation by SECONDS at once (what Update does each frame).
    void Simulate(float seconds);

    // Played and not stopped; a non-looping system also stops playing once its cycle has ended
    // and its last particle died.
    bool isPlaying() const { return playing_; }
    // Playing, past the start delay and within the cycle (always, when looping).
    bool isEmitting() const;
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Emitting, or particles still alive.
    bool IsRunning() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle (the start delay not counted).
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaySelf();
    void EmitOne();
    void EmitFromSchedule(float seconds);
    void Age(float seconds);
    void FinishIfDone();
    std::vector<ParticleSystem*> Targets(bool withChildren);
    float Draw(const Range& range);

    std::vector<Particle> particles_;
    Random::Generator random_;
    bool playing_ = false;
    bool paused_ = false;
    // Stopped (by Stop or the end of a cycle) and the stop action not yet run: it runs once, when
    // the last particle has died.
    bool awaitingStopAction_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    // Fraction of a particle owed to the rate, carried between steps.
    double rateCarry_ = 0.0;
};

}  // namespace engine
