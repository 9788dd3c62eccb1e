// What other parts of the game rely on in the model templates: the soldier's bones (enemies,
// ragdolls and dead bodies add colliders and joints to them by name), turning rotors on the
// helicopter, and the tank's named parts that its track decoration looks for.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/render/Render.h"
#include "engine/types/EngineTypes.h"

namespace hf::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class ModelRig : public WorldTest {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot = engine::Content::Root();
        engine::Content::SetRoot(std::string(source) + "/content");
    }
    void TearDown() override {
        if (!previousRoot.empty()) engine::Content::SetRoot(previousRoot);
    }

    GameObject& Make(const char* path) {
        const engine::Template* t = engine::Resources::LoadTemplate(path);
        EXPECT_NE(t, nullptr) << path;
        GameObject* o = t ? engine::Instantiate(*t) : nullptr;
        if (!o) throw std::runtime_error(std::string("no model ") + path);
        return *o;
    }

    // The first descendant named NAME, depth first.
    static Transform* FindDeep(Transform& root, const std::string& name) {
        for (int i = 0; i < root.childCount(); ++i) {
            Transform* c = root.GetChild(i);
            if (c->gameObject().name() == name) return c;
            if (Transform* hit = FindDeep(*c, name)) return hit;
        }
        return nullptr;
    }

    std::string previousRoot;
};

// Each bone: the bone it hangs on (its nearest bone ancestor).
struct Bone {
    const char* name;
    const char* parent;
};
constexpr Bone kBones[] = {
    {"Hips", nullptr},        {"Spine", "Hips"},        {"Head", "Spine"},
    {"UpperArm.L", "Spine"},  {"LowerArm.L", "UpperArm.L"}, {"UpperArm.R", "Spine"},
    {"LowerArm.R", "UpperArm.R"}, {"UpperLeg.L", "Hips"},   {"LowerLeg.L", "UpperLeg.L"},
    {"UpperLeg.R", "Hips"},   {"LowerLeg.R", "UpperLeg.R"},
};

bool IsBone(const std::string& name) {
    for (const Bone& b : kBones)
        if (name == b.name) return true;
    return false;
}

TEST_F(ModelRig, TheSoldierIsBuiltOnTheRagdollBonesEachUnscaledAndDrawn) {
    GameObject& soldier = Make("models/Soldier");
    for (const Bone& b : kBones) {
        SCOPED_TRACE(b.name);
        Transform* bone = FindDeep(soldier.transform(), b.name);
        ASSERT_NE(bone, nullptr) << "missing bone";
        // Colliders and joints added to a bone keep their authored sizes only on a unit scale.
        EXPECT_NEAR((bone->lossyScale() - Vector3::one).magnitude(), 0.0f, 1e-4f);
        Transform* up = bone->parent();
        while (up && !IsBone(up->gameObject().name())) up = up->parent();
        if (b.parent) {
            ASSERT_NE(up, nullptr) << "hangs on nothing";
            EXPECT_EQ(up->gameObject().name(), b.parent);
        } else {
            EXPECT_EQ(up, nullptr);
        }
        // The bone draws its own body part: a renderer below it that belongs to no deeper bone.
        int own = 0;
        for (engine::Renderer* r : bone->gameObject().GetComponentsInChildren<engine::Renderer>()) {
            Transform* owner = &r->transform();
            while (owner != bone && !IsBone(owner->gameObject().name())) owner = owner->parent();
            own += owner == bone ? 1 : 0;
        }
        EXPECT_GT(own, 0) << "a bone without a body part";
    }

    // It stands on the ground at its origin and is a person's height.
    engine::Bounds box;
    bool first = true;
    for (engine::Renderer* r : soldier.GetComponentsInChildren<engine::Renderer>()) {
        if (first) box = r->bounds();
        else box.Encapsulate(r->bounds());
        first = false;
    }
    EXPECT_NEAR(box.min().y, 0.0f, 0.05f);
    EXPECT_NEAR(box.max().y, 1.85f, 0.15f);
}

TEST_F(ModelRig, TheHelicopterRotorsTurnWhileTheBodyStaysPut) {
    GameObject& heli = Make("models/Helicopter");
    Transform* main = FindDeep(heli.transform(), "MainRotor");
    Transform* tail = FindDeep(heli.transform(), "TailRotor");
    Transform* body = FindDeep(heli.transform(), "Fuselage");
    ASSERT_TRUE(main && tail && body);
    const engine::Quaternion body0 = body->rotation();

    // A few frames at different moments of the spin: the blades point elsewhere each time.
    std::vector<Vector3> mainBlade, tailBlade;
    for (int i = 0; i < 3; ++i) {
        tw.Frames(5);
        mainBlade.push_back(main->right());
        tailBlade.push_back(tail->right());
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_LT(Vector3::Dot(mainBlade[static_cast<std::size_t>(i)], mainBlade[static_cast<std::size_t>(i) - 1]), 0.99f)
            << "the main rotor stands still";
        EXPECT_LT(Vector3::Dot(tailBlade[static_cast<std::size_t>(i)], tailBlade[static_cast<std::size_t>(i) - 1]), 0.99f)
            << "the tail rotor stands still";
    }
    // The main rotor turns about the vertical, the tail rotor about the sideways axis.
    EXPECT_NEAR(std::abs(main->up().y), 1.0f, 1e-3f);
    EXPECT_NEAR(std::abs(tail->up().x), 1.0f, 1e-3f);
    EXPECT_EQ(body->rotation(), body0);
}

TEST_F(ModelRig, TheTankHasTheTrackTurretAndWheelsItsDecorationLooksFor) {
    GameObject& tank = Make("models/Vehicles/Tank");
    int tracks = 0, turrets = 0, wheels = 0;
    for (int i = 0; i < tank.transform().childCount(); ++i) {
        GameObject& c = tank.transform().GetChild(i)->gameObject();
        if (c.name().find("Track") != std::string::npos) {
            ++tracks;
            auto* r = c.GetComponent<engine::Renderer>();
            ASSERT_NE(r, nullptr) << c.name() << " draws the scrolling track";
            ASSERT_NE(r->sharedMaterial(), nullptr);
            EXPECT_NE(r->sharedMaterial()->mainTexture(), nullptr) << "a track has a texture to scroll";
        }
        turrets += c.name().find("Turret") != std::string::npos ? 1 : 0;
        wheels += c.name().find("Wheel") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(tracks, 1);
    EXPECT_EQ(turrets, 1);
    EXPECT_GE(wheels, 4);
}


// The scenery sets stand their buildings, trees and rocks on the ground's relief: nothing floats
// above it or is buried more than its base.
TEST_F(ModelRig, SceneryStandsOnTheGroundOfItsSet) {
    const std::vector<std::string> sets = engine::Resources::List("models/Sets");
    ASSERT_FALSE(sets.empty());
    for (const std::string& path : sets) {
        SCOPED_TRACE(path);
        GameObject& set = Make(path.c_str());
        Transform* groundObject = set.transform().Find("Ground");
        ASSERT_NE(groundObject, nullptr);
        auto* ground = groundObject->gameObject().GetComponent<engine::GeneratedMesh>();
        ASSERT_NE(ground, nullptr);
        int onHills = 0;
        for (int i = 0; i < set.transform().childCount(); ++i) {
            Transform* t = set.transform().GetChild(i);
            if (t == groundObject || t->gameObject().name() == "Road") continue;
            const Vector3 p = t->position();
            const float h = ground->GroundHeight(p.x, p.z);
            EXPECT_LE(p.y, h + 0.01f) << t->gameObject().name() << " floats";
            EXPECT_GE(p.y, h - 1.1f) << t->gameObject().name() << " is buried";
            onHills += h > 1.0f ? 1 : 0;
            // A corridor set leaves its level strip clear for the path, the covers and the enemies.
            if (ground->flatLength > 0.0f && p.z > -10.0f && p.z < 260.0f) {
                EXPECT_GE(std::abs(p.x), 19.0f) << t->gameObject().name() << " stands in the strip";
            }
        }
        EXPECT_GT(onHills, 0) << "some scenery stands on the hills around the clearing";
        world.DestroyImmediate(set);
    }
}


// The animators of the game move parts of the models by path; every path they name is there.
TEST_F(ModelRig, ThePartsTheAnimatorsMoveAreWhereTheyLook) {
    struct Case {
        const char* model;
        const char* path;
    };
    const Case cases[] = {
        {"models/Props/Chest", "Lid"},
        {"models/Props/LootBox", "Lid"},
        {"models/Helicopter", "MainRotorMount/MainRotor"},
        {"models/Helicopter", "TailRotorMount/TailRotor"},
    };
    for (const Case& c : cases) {
        GameObject& model = Make(c.model);
        EXPECT_NE(model.transform().Find(c.path), nullptr) << c.model << " has no " << c.path;
        world.DestroyImmediate(model);
    }
    // The lid turns about its hinge at the back: lifting it by the chest animator's angle raises
    // the lock at the front well above the body.
    GameObject& chest = Make("models/Props/Chest");
    Transform* lid = chest.transform().Find("Lid");
    Transform* lock = chest.transform().Find("Lid/Lock");
    ASSERT_TRUE(lid && lock);
    const float closed = lock->position().y;
    lid->set_localEulerAngles(Vector3(-110, 0, 0));
    EXPECT_GT(lock->position().y, closed + 0.5f);
}

}  // namespace
}  // namespace hf::test
