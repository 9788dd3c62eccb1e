// Physics costs: ray casts against a level-sized set of colliders (the bullets' sweeps, the
// guns' aim rays, ground probes) and one simulation step of ragdolls joined by joints.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

// A 200 m square level: a ground plate and 499 boxes, spheres and capsules of assorted sizes and
// turns, on assorted layers, a tenth of them triggers.
void BuildLevel(World& world) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-100.0f, 100.0f), size(0.5f, 6.0f), angle(0.0f, 360.0f);
    GameObject& ground = world.CreateGameObject("Ground");
    ground.transform().set_position({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().set_size({200, 1, 200});
    for (int i = 1; i < 500; ++i) {
        GameObject& go = world.CreateGameObject("Prop" + std::to_string(i));
        go.transform().set_position({pos(rng), size(rng), pos(rng)});
        go.transform().set_eulerAngles({0, angle(rng), 0});
        go.set_layer(i % 5 == 0 ? 8 : 0);
        Collider* c = nullptr;
        switch (i % 3) {
            case 0: {
                auto& box = go.AddComponent<BoxCollider>();
                box.set_size({size(rng), size(rng), size(rng)});
                c = &box;
                break;
            }
            case 1: {
                auto& s = go.AddComponent<SphereCollider>();
                s.set_radius(size(rng) * 0.5f);
                c = &s;
                break;
            }
            default: {
                auto& cap = go.AddComponent<CapsuleCollider>();
                cap.set_radius(size(rng) * 0.3f);
                cap.set_height(size(rng) * 2.0f);
                c = &cap;
                break;
            }
        }
        c->set_isTrigger(i % 10 == 0);
    }
}

struct RaySet {
    std::vector<Vector3> origins, directions;
};

RaySet MakeRays(int n) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-100.0f, 100.0f), height(0.5f, 20.0f), dir(-1.0f, 1.0f);
    RaySet rays;
    for (int i = 0; i < n; ++i) {
        rays.origins.push_back({pos(rng), height(rng), pos(rng)});
        Vector3 d{dir(rng), dir(rng) * 0.3f, dir(rng)};
        rays.directions.push_back(d.normalized() == Vector3::zero ? Vector3::forward : d.normalized());
    }
    return rays;
}

// 2000 first-hit casts of 200 m, default layers.
void BM_Raycast2000(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    BuildLevel(world);
    const RaySet rays = MakeRays(2000);
    RaycastHit hit;
    Physics::Raycast({0, 50, 0}, Vector3::down, hit);  // builds the level in Bullet once
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (std::size_t i = 0; i < rays.origins.size(); ++i)
            hits += Physics::Raycast(rays.origins[i], rays.directions[i], hit, 200.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.counters["casts/s"] = benchmark::Counter(static_cast<double>(state.iterations() * 2000),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Raycast2000)->Unit(benchmark::kMicrosecond);

// The bullets' form: every hit along the ray, sorted, with the bullet mask.
void BM_RaycastAllSorted2000(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    BuildLevel(world);
    const RaySet rays = MakeRays(2000);
    Physics::Raycast({0, 50, 0}, Vector3::down, 100.0f);
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (std::size_t i = 0; i < rays.origins.size(); ++i)
            hits += Physics::RaycastAllSorted(rays.origins[i], rays.directions[i], 200.0f,
                                              static_cast<int>(0xd3ffffebu))
                        .size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllSorted2000)->Unit(benchmark::kMicrosecond);

// After a transform change the next query first pushes it (a full pass over the level).
void BM_RaycastAfterAMove(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    BuildLevel(world);
    Transform& mover = world.CreateGameObject("Mover").AddComponent<SphereCollider>().transform();
    RaycastHit hit;
    float x = 0.0f;
    for (auto _ : state) {
        mover.set_position({x += 0.01f, 1, 0});
        benchmark::DoNotOptimize(Physics::Raycast({0, 50, 0}, Vector3::down, hit));
    }
}
BENCHMARK(BM_RaycastAfterAMove)->Unit(benchmark::kMicrosecond);

// A ragdoll of 10 bones (hips, spine, chest, head, two upper arms, two upper and lower legs),
// nested like a skeleton and joined by character joints.
void BuildRagdoll(World& world, const Vector3& at) {
    struct BoneDef {
        const char* name;
        int parent;
        Vector3 offset;  // from the parent's centre
        float radius, height;
    };
    const BoneDef bones[] = {
        {"Hips", -1, {0, 0, 0}, 0.15f, 0.4f},      {"Spine", 0, {0, 0.35f, 0}, 0.14f, 0.4f},
        {"Chest", 1, {0, 0.35f, 0}, 0.16f, 0.4f},  {"Head", 2, {0, 0.4f, 0}, 0.12f, 0.3f},
        {"ArmL", 2, {-0.35f, 0.1f, 0}, 0.06f, 0.5f}, {"ArmR", 2, {0.35f, 0.1f, 0}, 0.06f, 0.5f},
        {"LegL", 0, {-0.12f, -0.45f, 0}, 0.08f, 0.5f}, {"LegR", 0, {0.12f, -0.45f, 0}, 0.08f, 0.5f},
        {"ShinL", 6, {0, -0.5f, 0}, 0.07f, 0.5f},  {"ShinR", 7, {0, -0.5f, 0}, 0.07f, 0.5f},
    };
    std::vector<GameObject*> made;
    std::vector<Vector3> centres;
    for (const BoneDef& b : bones) {
        const Vector3 centre = (b.parent < 0 ? at : centres[static_cast<std::size_t>(b.parent)]) + b.offset;
        GameObject& go = world.CreateGameObject(b.name);
        if (b.parent >= 0) go.transform().SetParent(&made[static_cast<std::size_t>(b.parent)]->transform());
        go.transform().set_position(centre);
        auto& cap = go.AddComponent<CapsuleCollider>();
        cap.set_radius(b.radius);
        cap.set_height(b.height);
        go.AddComponent<Rigidbody>().set_mass(5.0f);
        if (b.parent >= 0) {
            auto& j = go.AddComponent<CharacterJoint>();
            j.set_connectedBody(made[static_cast<std::size_t>(b.parent)]->GetComponent<Rigidbody>());
            j.set_anchor(-b.offset * 0.5f);
        }
        made.push_back(&go);
        centres.push_back(centre);
    }
}

// One physics step of three ragdolls (30 bodies, 27 joints) tumbling onto the ground; they are
// lifted again every 100 steps so they never come to rest and sleep.
void BM_RagdollStep30(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    GameObject& ground = world.CreateGameObject("Ground");
    ground.transform().set_position({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().set_size({50, 1, 50});
    for (int i = 0; i < 3; ++i) BuildRagdoll(world, {static_cast<float>(i) * 0.4f, 2.0f + i, 0});
    Physics::set_autoSimulation(false);
    std::vector<Rigidbody*> hips;
    for (Rigidbody* rb : world.FindObjectsOfType<Rigidbody>())
        if (rb->gameObject().name() == "Hips") hips.push_back(rb);
    int n = 0;
    for (auto _ : state) {
        if (n++ % 100 == 0) {
            state.PauseTiming();
            for (std::size_t i = 0; i < hips.size(); ++i) {
                hips[i]->transform().set_position({static_cast<float>(i) * 0.4f, 2.0f + i, 0});
                hips[i]->AddTorque({1, 0, 2}, ForceMode::VelocityChange);
            }
            state.ResumeTiming();
        }
        Physics::Simulate(0.02f);
    }
}
BENCHMARK(BM_RagdollStep30)->Unit(benchmark::kMicrosecond);

}  // namespace
