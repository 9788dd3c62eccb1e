// Cloning live trees: fields through the registry, references inside the copy remapped.

#include "DataTestTypes.h"
#include "engine/core/Log.h"

namespace hf::test::data {
namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::Vector3;

// SetUp rebuilds this tree for every test, so tests may change it freely. The pointers below refer
// to objects made through tw.
class CloneTest : public DataTest {
protected:
    // Squad (Unit) > Scout (Unit, Mover) > Eye; Squad's references point inside and outside.
    void SetUp() override {
        outsider = &tw.MakeProbe<Unit>("Outsider");
        squad = &tw.MakeProbe<Unit>("Squad");
        scout = &tw.MakeProbe<Unit>("Scout", &squad->gameObject());
        mover = &scout->gameObject().AddComponent<Mover>();
        eye = &tw.Make("Eye", &scout->gameObject());
        squad->label = "squad";
        squad->count = 4;
        squad->stats.tags = {"x"};
        squad->buddy = scout;
        squad->target = &outsider->gameObject();
        // One reference inside the tree and one outside in the same list, so remapping has to be
        // decided per element. The two bindings below are mixed the same way.
        squad->group = {scout, outsider};
        squad->onFire = {engine::Binding::To(*scout, "Ping"), engine::Binding::To(*outsider, "Ping")};
        squad->pings = 3;  // run-time state: not copied
        // Points from one descendant to a deeper one, so remapping must cover the whole tree and
        // not just the root's own fields.
        mover->anchor = &eye->transform();
        squad->transform().set_position(Vector3(3, 0, 0));
    }
    Unit* outsider = nullptr;
    Unit* squad = nullptr;
    Unit* scout = nullptr;
    Mover* mover = nullptr;
    GameObject* eye = nullptr;
};

// A reference to something inside the cloned tree must lead to its counterpart in the copy, while
// one to anything outside keeps its target. Outsider is therefore shared by both squads.
TEST_F(CloneTest, ReferencesInsideTheTreeFollowTheCopyAndOthersStay) {
    GameObject* copy = Instantiate(squad->gameObject());
    ASSERT_NE(copy, nullptr);
    Unit* squad2 = copy->GetComponent<Unit>();
    Unit* scout2 = UnitAt(*copy, "Scout");
    ASSERT_TRUE(squad2 && scout2 && scout2 != scout);

    EXPECT_EQ(squad2->buddy.get(), scout2);
    EXPECT_EQ(squad2->target.get(), &outsider->gameObject());
    ASSERT_EQ(squad2->group.size(), 2u);
    EXPECT_EQ(squad2->group[0].get(), scout2);
    EXPECT_EQ(squad2->group[1].get(), outsider);
    Mover* mover2 = scout2->GetComponent<Mover>();
    ASSERT_NE(mover2, nullptr);
    // The path is looked up from the copy's root, so the anchor must be the copy's own Eye.
    EXPECT_EQ(mover2->anchor.get(), copy->transform().Find("Scout/Eye"));

    // Bindings are remapped like references.
    engine::InvokeBindings(squad2->onFire, *squad2);
    // One invocation runs both bindings: the first reaches the copied Scout, the second the shared
    // Outsider. The original Scout's 0 shows that the copy does not call back into its source.
    EXPECT_EQ(scout2->pings, 1);
    EXPECT_EQ(scout->pings, 0);
    EXPECT_EQ(outsider->pings, 1);

    // Serialized fields are copied, run-time state is not; the original is untouched.
    EXPECT_EQ(squad2->label, "squad");
    EXPECT_EQ(squad2->count, 4);
    EXPECT_EQ(squad2->stats.tags, std::vector<std::string>{"x"});
    EXPECT_EQ(squad2->pings, 0);
    EXPECT_EQ(squad->buddy.get(), scout);
}

// Covers the three placements a clone can get: the source's own, the same local placement under a
// parent, and an explicit position.
TEST_F(CloneTest, NamesPlacementAndActiveState) {
    scout->gameObject().SetActive(false);
    scout->set_enabled(false);
    GameObject* copy = Instantiate(squad->gameObject());
    EXPECT_EQ(copy->name(), "Squad (Clone)");
    EXPECT_NE(copy->transform().Find("Scout"), nullptr);  // children keep their names
    EXPECT_NEAR(copy->transform().position().x, 3.0f, 1e-5f);
    Unit* scout2 = UnitAt(*copy, "Scout");
    EXPECT_FALSE(scout2->gameObject().activeSelf());
    EXPECT_FALSE(scout2->enabled());
    EXPECT_EQ(scout2->awakeCount, 0);  // inactive: not woken

    GameObject& parent = tw.Make("Parent");
    parent.transform().set_position(Vector3(0, 10, 0));
    // The local position (3, 0, 0) is kept below a parent at (0, 10, 0), so the world position
    // becomes (3, 10, 0).
    GameObject* under = Instantiate(squad->gameObject(), &parent.transform());
    EXPECT_EQ(under->transform().parent(), &parent.transform());
    EXPECT_NEAR(under->transform().position().y, 10.0f, 1e-5f);  // local placement kept
    EXPECT_NEAR(under->transform().position().x, 3.0f, 1e-5f);

    GameObject* placed = Instantiate(squad->gameObject(), Vector3(0, 0, 7), engine::Quaternion::identity);
    EXPECT_NEAR(placed->transform().position().z, 7.0f, 1e-5f);
}

// Cloning a component copies its whole GameObject and returns the matching component of the copy,
// so the caller gets a Unit or Mover directly.
TEST_F(CloneTest, ComponentCloneReturnsTheCopysCounterpart) {
    // Sits on Squad, outside the subtree of the first two clones, so it matters only for the full
    // copy at the end.
    squad->gameObject().AddComponent<Unregistered>();
    engine::log::Capture capture;
    Unit* copy = Instantiate(*scout);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, scout);
    EXPECT_EQ(copy->gameObject().name(), "Scout (Clone)");
    Mover* moverCopy = Instantiate(*mover);
    ASSERT_NE(moverCopy, nullptr);
    EXPECT_EQ(moverCopy->gameObject().GetComponent<Mover>(), moverCopy);

    // An unregistered component cannot be copied: the rest of the tree still is.
    GameObject* squad2 = Instantiate(squad->gameObject());
    EXPECT_EQ(squad2->GetComponent<Unregistered>(), nullptr);
    EXPECT_NE(squad2->GetComponent<Unit>(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "is not registered"));
}

// "Other" in the template is resolved when a is created. Cloning a must then lead b's buddy to b's
// own child, not to a's. Each Instantiate adds its suffix, hence the doubled "(Clone)".
TEST_F(CloneTest, CloneOfATemplateInstanceKeepsItsInternalReferences) {
    content.Write("Pair.json", R"({"name": "Pair", "components": [{"type": "Test.Unit", "buddy": {"ref": "Other"}}],
                                  "children": [{"name": "Other", "components": [{"type": "Test.Unit"}]}]})");
    GameObject* a = Instantiate(*engine::Resources::LoadTemplate("Pair"));
    GameObject* b = Instantiate(*a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name(), "Pair (Clone) (Clone)");
    EXPECT_EQ(UnitAt(*b, "")->buddy.get(), UnitAt(*b, "Other"));
}

// The destroyed object is still passed by reference; the clone call must notice its state, return
// null and log an error.
TEST_F(CloneTest, DestroyedOriginalIsRefused) {
    GameObject& doomed = tw.Make("Doomed");
    engine::DestroyImmediate(doomed);
    engine::log::Capture capture;
    EXPECT_EQ(Instantiate(doomed), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "destroyed"));
}

}  // namespace
}  // namespace hf::test::data
