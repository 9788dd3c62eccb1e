#pragma once
// Small physics worlds for tests: one frame is exactly one physics step of 0.02 s, gravity off
// unless a test turns it on, and helpers that place colliders and bodies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/physics/Physics.h"

namespace hf::test {

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    PhysicsTest() : tw(kStep) {}

    TestWorld tw;
    engine::World& world = tw.world;

    engine::GameObject& Make(const std::string& name, const engine::Vector3& pos = {},
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& go = tw.Make(name, parent);
        go.transform().set_position(pos);
        return go;
    }
    engine::BoxCollider& Box(const std::string& name, const engine::Vector3& pos,
                             const engine::Vector3& size = {1, 1, 1}, engine::GameObject* parent = nullptr) {
        auto& box = Make(name, pos, parent).AddComponent<engine::BoxCollider>();
        box.set_size(size);
        return box;
    }
    engine::SphereCollider& Sphere(const std::string& name, const engine::Vector3& pos, float radius = 0.5f) {
        auto& s = Make(name, pos).AddComponent<engine::SphereCollider>();
        s.set_radius(radius);
        return s;
    }
    // A body without gravity or damping, so velocities follow the formulas exactly.
    engine::Rigidbody& Body(engine::GameObject& on, float mass = 1.0f) {
        auto& rb = on.AddComponent<engine::Rigidbody>();
        rb.set_mass(mass);
        rb.set_useGravity(false);
        rb.set_angularDrag(0.0f);
        return rb;
    }
    void Steps(int n) { world.RunFrames(n); }

    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
};

}  // namespace hf::test
