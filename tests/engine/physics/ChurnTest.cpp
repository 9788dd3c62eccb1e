// Bodies, colliders and joints created, switched, reparented and destroyed while they touch,
// also from inside contact events: the simulation keeps going and nothing is left behind.

#include <algorithm>
#include <random>

#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

// Destroys or switches whatever it touches, the way hit reactions do.
class Meddler : public Component {
public:
    // Chooses the first action and moves on with each contact that isn't the ground, so one
    // Meddler cycles through all five: from 3 it destroys a collider, then unparents, then flips a
    // trigger.
    int seed = 0;
    void OnCollisionEnter(const Collision& c) override { Act(c.collider()); }
    void OnTriggerEnter(Collider& other) override { Act(other); }

private:
    void Act(Collider& other) {
        // Returning before the increment means a ground contact uses up no action, and the ground
        // survives for the raycast after the loop.
        if (other.gameObject().name() == "Ground") return;
        switch (seed++ % 5) {
            case 0: other.set_isTrigger(!other.isTrigger()); break;
            case 1:
                if (Rigidbody* rb = other.attachedRigidbody()) rb->set_isKinematic(!rb->isKinematic());
                break;
            case 2: Destroy(other.gameObject()); break;
            case 3: DestroyImmediate(other); break;
            default: other.transform().SetParent(nullptr); break;
        }
        // Queries while still inside the event, right after the change. The hits are dropped, as
        // the call only has to cope. It reads this object's own transform because the other
        // collider may be gone by now.
        Physics::RaycastAll(transform().position(), Vector3::down, 10.0f);
    }
};

TEST(PhysicsChurn, ChangesFromEventsAndCodeKeepTheSceneSound) {
    TestWorld tw(0.02f);
    // The fixed seed repeats the same draws on each run. Adding or removing a draw shifts all the
    // later ones.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-3.0f, 3.0f);
    GameObject& ground = tw.world.CreateGameObject("Ground");
    ground.transform().set_position({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().set_size({20, 1, 20});
    // Entries stay in the list after their object is destroyed, so each pick has to test get() for
    // null.
    std::vector<Ref<GameObject>> made;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 3 == 0) {
            GameObject& go = tw.world.CreateGameObject("Thing");
            // Heights run from -1 to 5 and the ground fills -1 to 0, so some things start inside
            // it.
            go.transform().set_position({pos(rng), 2.0f + pos(rng), pos(rng)});
            if (!made.empty() && rng() % 3 == 0)
                if (GameObject* p = made[rng() % made.size()].get()) go.transform().SetParent(&p->transform());
            if (rng() % 2) go.AddComponent<BoxCollider>();
            else go.AddComponent<SphereCollider>().set_isTrigger(rng() % 4 == 0);
            if (rng() % 3) go.AddComponent<Rigidbody>();
            if (rng() % 4 == 0) go.AddComponent<Meddler>().seed = static_cast<int>(rng() % 5);
            if (!made.empty() && rng() % 4 == 0 && go.GetComponent<Rigidbody>()) {
                if (GameObject* other = made[rng() % made.size()].get())
                    if (Rigidbody* orb = other->GetComponent<Rigidbody>())
                        go.AddComponent<CharacterJoint>().set_connectedBody(orb);
            }
            // Added last, so the picks of a parent and a joint partner above can only find older
            // objects, never this one.
            made.emplace_back(&go);
        }
        if (frame % 7 == 0 && !made.empty()) {
            if (GameObject* go = made[rng() % made.size()].get()) {
                switch (rng() % 4) {
                    case 0: go->SetActive(!go->activeSelf()); break;
                    case 1: Destroy(*go); break;
                    case 2:
                        // Takes the body away but leaves the collider, and any joint tied to that
                        // body has to cope.
                        if (auto* rb = go->GetComponent<Rigidbody>()) Destroy(*rb);
                        break;
                    default: go->transform().set_localScale({1.5f, 0.5f, 1.0f}); break;
                }
            }
        }
        tw.world.Step();
    }
    // Whatever survived is where queries find it.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, 20.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    int checked = 0;
    for (Collider* c : tw.world.FindObjectsOfType<Collider>()) {
        if (!c->enabled()) continue;
        // A box or sphere contains the centre of its bounds, so even this tiny probe must find it.
        // Triggers are included because many survivors are triggers.
        const auto found = Physics::OverlapSphere(c->bounds().center, 0.01f, Physics::AllLayers,
                                                  QueryTriggerInteraction::Collide);
        EXPECT_NE(std::find(found.begin(), found.end(), Ref<Collider>(c)), found.end()) << c->gameObject().name();
        ++checked;
    }
    // Keeps the loop from passing on an almost empty scene. The ground counts as one, so at least
    // 20 of the 100 things made must still have a collider.
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace hf::test
