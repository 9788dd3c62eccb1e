// The frame of a busy level, update and physics, no rendering. The scene is built from fixed
// figures so that runs can be compared with each other:
//   - 200 static box obstacles on a 200 x 200 m ground;
//   - 60 soldiers with animators on the soldier controller, walking between two points at 2 m/s;
//   - 100 bullets at 400 m/s, each sweeping a ray over the distance of every physics step and
//     starting again on a hit or after 500 m;
//   - three ragdolls of 10 bodies and 9 joints each, dropped again every 5 s;
//   - physics at 50 Hz, frames of 1/60 s.
// BM_BusyLevelFrame runs all of it; the BM_BusyLevelPart benchmarks run one part at a time on the
// same ground and obstacles (the "obstacles" part is the ground and boxes alone), so the cost of
// each part is its figure minus the obstacles' one. Each reports the median and the mean frame, in
// microseconds, over 3000 frames after a 300-frame warm-up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr int kObstacles = 200;
constexpr int kSoldiers = 60;
constexpr int kBullets = 100;
constexpr int kRagdolls = 3;
constexpr float kWalkSpeed = 2.0f;
constexpr float kBulletSpeed = 400.0f;
constexpr float kBulletRange = 500.0f;
constexpr float kRagdollDropSeconds = 5.0f;
constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 3000;

// Walks its object back and forth between two points on the ground.
class Walker final : public Component {
public:
    Vector3 from, to;
    void Update() override {
        Vector3 p = transform().position();
        const Vector3 goal = toward_ ? to : from;
        const Vector3 step = goal - p;
        const float left = step.magnitude();
        const float move = kWalkSpeed * Time::deltaTime();
        if (left <= move) {
            p = goal;
            toward_ = !toward_;
        } else {
            p = p + step * (move / left);
        }
        transform().set_position(p);
    }

private:
    bool toward_ = true;
};

// A projectile that sweeps a ray over the distance it flies in every physics step.
class SweepingBullet final : public Component {
public:
    std::mt19937* rng = nullptr;
    int hits = 0;
    void Start() override { Respawn(); }
    void FixedUpdate() override {
        const float distance = kBulletSpeed * Time::fixedDeltaTime();
        const Vector3 p = transform().position();
        RaycastHit hit;
        if (Physics::Raycast(p, direction_, hit, distance)) {
            ++hits;
            Respawn();
            return;
        }
        transform().set_position(p + direction_ * distance);
        flown_ += distance;
        if (flown_ >= kBulletRange) Respawn();
    }

private:
    void Respawn() {
        std::uniform_real_distribution<float> pos(-100.0f, 100.0f), height(1.0f, 12.0f), dir(-1.0f, 1.0f);
        transform().set_position({pos(*rng), height(*rng), pos(*rng)});
        Vector3 d{dir(*rng), dir(*rng) * 0.1f - 0.02f, dir(*rng)};
        direction_ = d.magnitude() > 0.01f ? d.normalized() : Vector3::forward;
        flown_ = 0.0f;
    }
    Vector3 direction_ = Vector3::forward;
    float flown_ = 0.0f;
};

// Ten bodies in a soldier's shape joined by nine joints; dropped from its start again every 5 s.
class DroppedRagdoll final : public Component {
public:
    struct Bone {
        const char* name;
        int parent;
        Vector3 offset;  // from the ragdoll's root, metres
        Vector3 size;    // box of the bone
    };
    static constexpr std::array<Bone, 10> kBones = {{
        {"Hips", -1, {0, 1.0f, 0}, {0.35f, 0.2f, 0.2f}},
        {"Spine", 0, {0, 1.35f, 0}, {0.4f, 0.45f, 0.22f}},
        {"Head", 1, {0, 1.75f, 0}, {0.22f, 0.24f, 0.22f}},
        {"UpperArm.L", 1, {-0.35f, 1.45f, 0}, {0.3f, 0.1f, 0.1f}},
        {"LowerArm.L", 3, {-0.65f, 1.45f, 0}, {0.3f, 0.09f, 0.09f}},
        {"UpperArm.R", 1, {0.35f, 1.45f, 0}, {0.3f, 0.1f, 0.1f}},
        {"LowerArm.R", 5, {0.65f, 1.45f, 0}, {0.3f, 0.09f, 0.09f}},
        {"UpperLeg.L", 0, {-0.12f, 0.7f, 0}, {0.13f, 0.4f, 0.13f}},
        {"LowerLeg.L", 7, {-0.12f, 0.28f, 0}, {0.12f, 0.4f, 0.12f}},
        {"UpperLeg.R", 0, {0.12f, 0.7f, 0}, {0.13f, 0.4f, 0.13f}},
    }};
    Vector3 start;

    void Build(World& world) {
        for (std::size_t i = 0; i < kBones.size(); ++i) {
            GameObject& go = world.CreateGameObject(kBones[i].name);
            go.transform().set_position(start + kBones[i].offset);
            go.AddComponent<BoxCollider>().set_size(kBones[i].size);
            auto& body = go.AddComponent<Rigidbody>();
            body.set_mass(i < 2 ? 8.0f : 3.0f);
            bodies_.push_back(&body);
            if (kBones[i].parent >= 0) {
                auto& joint = go.AddComponent<CharacterJoint>();
                joint.set_connectedBody(bodies_[static_cast<std::size_t>(kBones[i].parent)]);
            }
        }
    }
    void Update() override {
        since_ += Time::deltaTime();
        if (since_ < kRagdollDropSeconds) return;
        since_ = 0.0f;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->set_position(start + kBones[i].offset);
            bodies_[i]->set_velocity(Vector3::zero);
            bodies_[i]->set_angularVelocity(Vector3::zero);
        }
    }

private:
    std::vector<Rigidbody*> bodies_;
    float since_ = 0.0f;
};

enum Parts : unsigned { kObstaclesOnly = 0, kSoldierPart = 1, kBulletPart = 2, kRagdollPart = 4, kAll = 7 };

struct BusyLevel {
    World world;
    std::mt19937 rng{20261229};
    std::vector<SweepingBullet*> bullets;

    explicit BusyLevel(unsigned parts) {
        world.SetDriver(std::make_unique<StepDriver>(1.0f / 60.0f));
        world.MakeCurrent();
        Time::set_fixedDeltaTime(1.0f / 50.0f);
        BuildObstacles();
        if (parts & kSoldierPart) BuildSoldiers();
        if (parts & kBulletPart) BuildBullets();
        if (parts & kRagdollPart) BuildRagdolls();
    }

    void BuildObstacles() {
        GameObject& ground = world.CreateGameObject("Ground");
        ground.transform().set_position({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().set_size({200, 1, 200});
        std::uniform_real_distribution<float> pos(-95.0f, 95.0f), size(1.0f, 6.0f), angle(0.0f, 360.0f);
        for (int i = 0; i < kObstacles; ++i) {
            GameObject& go = world.CreateGameObject("Obstacle" + std::to_string(i));
            const Vector3 s{size(rng), size(rng), size(rng)};
            go.transform().set_position({pos(rng), s.y * 0.5f, pos(rng)});
            go.transform().set_eulerAngles({0, angle(rng), 0});
            go.AddComponent<BoxCollider>().set_size(s);
        }
    }
    void BuildSoldiers() {
        const AnimatorController* controller = AnimatorController::Load("Soldier");
        std::uniform_real_distribution<float> pos(-90.0f, 90.0f), leg(5.0f, 20.0f);
        for (int i = 0; i < kSoldiers; ++i) {
            GameObject& root = world.CreateGameObject("Soldier" + std::to_string(i));
            auto& walker = root.AddComponent<Walker>();
            walker.from = {pos(rng), 0, pos(rng)};
            walker.to = walker.from + Vector3{leg(rng), 0, leg(rng) * 0.5f};
            root.transform().set_position(walker.from);
            GameObject& body = world.CreateGameObject("Body");
            body.transform().SetParent(&root.transform(), false);
            body.AddComponent<Animator>().set_runtimeAnimatorController(controller);
        }
    }
    void BuildBullets() {
        for (int i = 0; i < kBullets; ++i) {
            auto& bullet = world.CreateGameObject("Bullet" + std::to_string(i)).AddComponent<SweepingBullet>();
            bullet.rng = &rng;
            bullets.push_back(&bullet);
        }
    }
    void BuildRagdolls() {
        for (int i = 0; i < kRagdolls; ++i) {
            auto& ragdoll = world.CreateGameObject("Ragdoll" + std::to_string(i)).AddComponent<DroppedRagdoll>();
            ragdoll.start = {-20.0f + 20.0f * static_cast<float>(i), 2.0f, 30.0f};
            ragdoll.Build(world);
        }
    }
};

void RunBusyLevel(benchmark::State& state, unsigned parts) {
    log::SetConsoleLevel(LogLevel::Error);
    for (auto _ : state) {
        BusyLevel level(parts);
        level.world.RunFrames(kWarmUpFrames);
        std::vector<double> micros(kMeasuredFrames);
        for (double& m : micros) {
            const auto t0 = std::chrono::steady_clock::now();
            level.world.Step();
            m = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        }
        std::vector<double> sorted = micros;
        std::nth_element(sorted.begin(), sorted.begin() + kMeasuredFrames / 2, sorted.end());
        state.counters["median_us"] = sorted[kMeasuredFrames / 2];
        state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / kMeasuredFrames;
        int hits = 0;
        for (const SweepingBullet* b : level.bullets) hits += b->hits;
        state.counters["bullet_hits"] = hits;
    }
}

void BM_BusyLevelFrame(benchmark::State& state) { RunBusyLevel(state, kAll); }
BENCHMARK(BM_BusyLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BusyLevelPart(benchmark::State& state) {
    const auto part = static_cast<unsigned>(state.range(0));
    static const char* const kNames[] = {"obstacles", "soldiers", "bullets", "", "ragdolls"};
    state.SetLabel(kNames[part]);
    RunBusyLevel(state, part);
}
BENCHMARK(BM_BusyLevelPart)
    ->Arg(kObstaclesOnly)
    ->Arg(kSoldierPart)
    ->Arg(kBulletPart)
    ->Arg(kRagdollPart)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
