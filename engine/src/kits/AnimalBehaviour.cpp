/*
 * Drives an animal through wandering, grazing, fleeing and death. The public calls switch state
 * through SetState and start timers, while Update does the moving: it picks a goal, MoveOn brings
 * the animal closer, and arrival leads to grazing, whose timer calls Wander again. Movement goes
 * through a NavMeshAgent if a usable one is present, otherwise straight across the xz plane. Once
 * isDead is set, SetState accepts only Dead.
 */
#include "engine/kits/AnimalBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void AnimalBehaviour::SetState(AnimalState state) {
    if (isDead && state != AnimalState::Dead) return;
    isGrazing = state == AnimalState::Grazing;
    if (state == state_) return;
    const AnimalState from = state_;
    state_ = state;
    OnStateChanged(from, state);
}

void AnimalBehaviour::Wander() {
    SetState(AnimalState::Wandering);
    // SetState refuses silently when the animal is dead, so no goal may be set after it.
    if (isDead) return;
    goalFlees_ = false;
    GoTo(PickWanderPoint());
}

void AnimalBehaviour::Graze(float seconds) {
    SetState(AnimalState::Grazing);
    if (isDead) return;
    Halt();
    StartCoroutine(GrazeTimer(seconds));
}

void AnimalBehaviour::Flee(float seconds) {
    SetState(AnimalState::Fleeing);
    if (isDead) return;
    // Makes Update pick a flight point when it next runs. A negative time starts no timer, so the
    // state lasts until another call changes it.
    hasGoal_ = false;
    if (seconds >= 0.0f) StartCoroutine(FleeTimer(seconds));
}

void AnimalBehaviour::Die() {
    // Set first, so that code run by OnStateChanged already sees a dead animal and can't move it
    // to another state.
    isDead = true;
    SetState(AnimalState::Dead);
    Halt();
}

Routine AnimalBehaviour::GrazeTimer(float seconds) {
    co_await WaitForSeconds{seconds};
    // The state may have changed during the wait; a dead or fleeing animal must not start to
    // wander.
    if (state_ == AnimalState::Grazing) Wander();
}

Routine AnimalBehaviour::FleeTimer(float seconds) {
    co_await WaitForSeconds{seconds};
    if (state_ == AnimalState::Fleeing) Wander();
}

Routine AnimalBehaviour::RunAfterHitCountdown(float seconds) {
    // A negative time keeps the flag up until death.
    if (seconds < 0.0f) co_await WaitUntil{[this] { return isDead; }};
    else co_await WaitForSeconds{seconds};
    runAfterHit = false;
}

Vector3 AnimalBehaviour::PickWanderPoint() {
    const Vector2 offset = Random::insideUnitCircle() * Mathf::Max(0.0f, wanderRadius);
    return home_ + Vector3{offset.x, 0.0f, offset.y};
}

Vector3 AnimalBehaviour::PickFleePoint() {
    const Vector3 here = transform().position();
    // From a threat at x = 1, an animal at x = 3 with fleeDistance 10 heads for x = 13. Height is
    // ignored; standing on the threat picks a random direction instead.
    Vector3 away{here.x - fleeTarget.x, 0.0f, here.z - fleeTarget.z};
    if (away.sqrMagnitude() < 1e-6f) {
        const Vector2 r = Random::insideUnitCircle();
        away = Vector3{r.x, 0.0f, r.y};
        if (away.sqrMagnitude() < 1e-6f) away = transform().forward();
    }
    return here + away.normalized() * Mathf::Max(0.0f, fleeDistance);
}

NavMeshAgent* AnimalBehaviour::UsableAgent() const {
    NavMeshAgent* agent = GetComponent<NavMeshAgent>();
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh() ? agent : nullptr;
}

void AnimalBehaviour::GoTo(const Vector3& point) {
    goal_ = point;
    hasGoal_ = true;
    useAgent_ = false;
    NavMeshAgent* agent = UsableAgent();
    if (!agent) return;
    Vector3 onMesh = point;
    const float reach = Mathf::Max({fleeDistance, wanderRadius, 2.0f});
    if (agent->SetDestination(point) ||
        (NavMeshSurface::FindNearest(world(), point, reach, &onMesh) && agent->SetDestination(onMesh))) {
        // The agent's own destination, so that a later fall-back to straight walking heads for the
        // same spot.
        goal_ = agent->destination();
        useAgent_ = true;
    } else {
        // Nowhere to go on the mesh: stand, and try afresh in the next frame.
        hasGoal_ = false;
    }
}

void AnimalBehaviour::Halt() {
    hasGoal_ = false;
    useAgent_ = false;
    speedNow_ = 0.0f;
    if (NavMeshAgent* agent = GetComponent<NavMeshAgent>()) agent->ResetPath();
}

bool AnimalBehaviour::MoveOn(float speed, float dt) {
    if (!hasGoal_) {
        speedNow_ = 0.0f;
        return false;
    }
    speedNow_ = speed;
    if (useAgent_) {
        NavMeshAgent* agent = GetComponent<NavMeshAgent>();
        if (agent && agent->isActiveAndEnabled()) {
            agent->speed = speed;
            return !agent->hasPath();
        }
        useAgent_ = false;
    }
    Transform& t = transform();
    const Vector3 here = t.position();
    Vector3 to{goal_.x - here.x, 0.0f, goal_.z - here.z};
    const float dist = to.magnitude();
    const float step = speed * dt;
    if (dist > 1e-6f) {
        const Quaternion face = Quaternion::LookRotation(to, Vector3::up);
        t.set_rotation(Quaternion::RotateTowards(t.rotation(), face, Mathf::Max(0.0f, turnSpeed) * dt));
    }
    // Lands exactly on the goal rather than overshooting, and keeps the division below away from a
    // zero distance.
    if (step >= dist) {
        t.set_position({goal_.x, here.y, goal_.z});
        return true;
    }
    t.set_position(here + to * (step / dist));
    return false;
}

void AnimalBehaviour::Start() {
    home_ = transform().position();
    if (wanderOnStart && state_ == AnimalState::Idle) Wander();
}

void AnimalBehaviour::Update() {
    if (isDead) return;
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    if (fleeing()) {
        // A goal left over from wandering is replaced at once, since it may lie towards the
        // threat.
        if (!hasGoal_ || !goalFlees_) {
            goalFlees_ = true;
            GoTo(PickFleePoint());
        }
        // Arriving only drops the goal, so the next frame picks a new point from the new position.
        if (MoveOn(Scaled(runSpeed), dt)) hasGoal_ = false;
        return;
    }
    if (goalFlees_) {
        // The flight is over: stop and let the state decide afresh.
        goalFlees_ = false;
        Halt();
    }
    if (state_ != AnimalState::Wandering) {
        speedNow_ = 0.0f;
        return;
    }
    if (!hasGoal_) GoTo(PickWanderPoint());
    if (MoveOn(Scaled(walkSpeed), dt)) Graze(Random::Range(minGrazeTime, maxGrazeTime));
}

}  // namespace engine
