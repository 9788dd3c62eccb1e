#pragma once
// An animal's behaviour: it wanders to random points around where it started, grazes (stands)
// for a while at each, flees from a flee target, and keeps wounded and dead flags.
//
// Movement goes through a NavMeshAgent on the same object when that agent is on a navigation
// mesh (its speed is set to the animal's current speed), otherwise straight across the ground
// plane, turning about world up by turnSpeed. All timing is game time.
//
// The animal runs from fleeTarget, at runSpeed, while its state is Fleeing or its
// running-after-hit flag (runAfterHit) is set; each time it reaches the point it fled to it
// picks the next one, fleeDistance further away. Otherwise, while Wandering it walks at
// walkSpeed to a random point within wanderRadius of its start and, on arrival, grazes for a
// time drawn from [minGrazeTime, maxGrazeTime], then wanders on. A wounded animal moves at
// woundedSpeedFactor of those speeds. A dead one does nothing.
//
// The timed parts (the end of grazing, the end of a timed flight, RunAfterHitCountdown) are
// routines of this component: StopRoutines ends them and leaves the state and the flags as they
// are. Randomness comes from the shared Random generator.
//
// The class is meant to be extended: derive from it to add operations (register the subclass
// with Base<AnimalBehaviour>()), override the pick functions to change where it goes, and
// OnStateChanged to react to changes. Main thread only.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {

class NavMeshAgent;

enum class AnimalState : std::uint8_t { Idle, Wandering, Grazing, Fleeing, Dead };

class AnimalBehaviour : public Component {
public:
    // Metres, metres per second, degrees per second, seconds.
    float wanderRadius = 10.0f;
    float walkSpeed = 1.5f;
    float runSpeed = 6.0f;
    float turnSpeed = 360.0f;
    float minGrazeTime = 3.0f;
    float maxGrazeTime = 8.0f;
    // How long a flight after a nearby hit lasts.
    float fleeTime = 5.0f;
    // How far away each leg of a flight aims.
    float fleeDistance = 8.0f;
    // Within this distance of a hit the animal runs from it.
    float runAfterHtNearDistance = 3.5f;
    float woundedSpeedFactor = 0.5f;
    // Start wandering in Start (else the animal stays Idle until told).
    bool wanderOnStart = true;

    // The point the animal flees from.
    Vector3 fleeTarget{};
    // State flags, read and written by game code.
    bool isGrazing = false;
    bool runAfterHit = false;
    bool isWounded = false;
    bool isDead = false;

    AnimalState state() const { return state_; }
    // Changes the state (grazing flag included: set only while Grazing) and calls
    // OnStateChanged when it differs. Setting a dead animal's state is ignored.
    void SetState(AnimalState state);

    // Wandering towards a fresh random point.
    void Wander();
    // Grazing for SECONDS, then wandering.
    void Graze(float seconds);
    // Fleeing from fleeTarget for SECONDS, then wandering; a negative time flees until dead.
    void Flee(float seconds);
    void SetFleeTarget(const Vector3& point) { fleeTarget = point; }
    void Wound() { isWounded = true; }
    // Dead: stands still for good (its agent's path dropped). Routines keep running.
    void Die();
    // Ends the animal's routines (see above).
    void StopRoutines() { StopAllCoroutines(); }
    // Waits SECONDS of game time (a negative time: until the animal is dead), then clears
    // runAfterHit. Start it with StartCoroutine.
    Routine RunAfterHitCountdown(float seconds);

    // Where the animal started (its position at Start).
    Vector3 home() const { return home_; }
    // The point it is moving to; its own position when standing.
    Vector3 goal() const { return hasGoal_ ? goal_ : transform().position(); }
    // True while it runs from fleeTarget.
    bool fleeing() const { return !isDead && (state_ == AnimalState::Fleeing || runAfterHit); }
    // The speed it moves at now (0 while standing).
    float currentSpeed() const { return speedNow_; }

    void Start() override;
    void Update() override;

protected:
    virtual void OnStateChanged(AnimalState /*from*/, AnimalState /*to*/) {}
    // A random point within wanderRadius of home, on the ground plane of home.
    virtual Vector3 PickWanderPoint();
    // A point fleeDistance from the animal, straight away from fleeTarget (a random direction
    // when it stands on the target).
    virtual Vector3 PickFleePoint();

private:
    Routine GrazeTimer(float seconds);
    Routine FleeTimer(float seconds);
    void GoTo(const Vector3& point);
    void Halt();
    // Moves towards the goal for this frame; true once it is there.
    bool MoveOn(float speed, float dt);
    float Scaled(float speed) const { return isWounded ? speed * woundedSpeedFactor : speed; }
    // The agent on the same object when it is on and on a navigation mesh.
    NavMeshAgent* UsableAgent() const;

    AnimalState state_ = AnimalState::Idle;
    Vector3 home_{};
    Vector3 goal_{};
    bool hasGoal_ = false;
    bool goalFlees_ = false;
    // The current goal is walked by the agent.
    bool useAgent_ = false;
    float speedNow_ = 0.0f;
};

}  // namespace engine
