// Local and world pose through parent chains, and the hierarchy.

#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using hf::test::WorldTest;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Compares the angle between the two rotations rather than their components, so the limit means
// the same for any pair of orientations.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    EXPECT_LT(Quaternion::Angle(a, b), 0.01f) << a << " vs " << b;
}

}  // namespace

class Transforms : public WorldTest {
protected:
    // POS, EULER and SCALE are local values. The parent is set first, without keeping the world
    // pose, and the local setters then overwrite whatever the object had; a null PARENT makes a
    // root.
    Transform& Make(const char* name, Transform* parent, Vector3 pos, Vector3 euler, Vector3 scale) {
        Transform& t = tw.Make(name).transform();
        t.SetParent(parent, false);
        t.set_localPosition(pos);
        t.set_localEulerAngles(euler);
        t.set_localScale(scale);
        return t;
    }
};

TEST_F(Transforms, HandComputedChains) {
    struct Case {
        const char* what;
        Vector3 pPos, pEuler, pScale, cPos;
        Vector3 expected;
    };
    // A child's position is scaled, then rotated, then moved. In "all three", (0, 1, 0) is scaled
    // to (0, 2, 0), rolled by 90 degrees to (-2, 0, 0) and moved by 10 to (8, 0, 0). In "scale
    // before rotation" the opposite order would give (0, 0, -1), because the X scale would no
    // longer meet the turned vector.
    const std::vector<Case> cases = {
        {"translation only", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
        {"yaw 90 turns +X to -Z", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 0, -1}},
        {"scale before rotation", {0, 0, 0}, {0, 90, 0}, {2, 1, 1}, {1, 0, 0}, {0, 0, -2}},
        {"non-uniform scale on another axis", {0, 0, 0}, {0, 90, 0}, {2, 1, 3}, {0, 0, 1}, {3, 0, 0}},
        {"all three", {10, 0, 0}, {0, 0, 90}, {1, 2, 1}, {0, 1, 0}, {8, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& parent = Make("P", nullptr, c.pPos, c.pEuler, c.pScale);
        Transform& child = Make("C", &parent, c.cPos, {0, 0, 0}, {1, 1, 1});
        ExpectNear(child.position(), c.expected);
        // The point conversions must agree with the child's own world position, forwards and
        // backwards, because the child's local position is the same point in the parent's space.
        ExpectNear(parent.TransformPoint(c.cPos), c.expected);
        ExpectNear(parent.InverseTransformPoint(c.expected), c.cPos);
    }
}

TEST_F(Transforms, WorldValuesAgreeWithTheMatrixChain) {
    Transform& a = Make("A", nullptr, {1, -2, 3}, {10, 20, 30}, {2, 1, 0.5f});
    Transform& b = Make("B", &a, {0.5f, 4, -1}, {-40, 5, 70}, {1, 3, 1});
    Transform& c = Make("C", &b, {2, 0, 1}, {15, -60, 0}, {0.5f, 0.5f, 2});
    // The root's matrix stands leftmost, so a point meets C's values first, then B's, then A's.
    // All three objects have rotations and non-uniform scales, which makes a wrong order or a
    // skipped level show up.
    const Matrix4x4 m = Matrix4x4::TRS(a.localPosition(), a.localRotation(), a.localScale()) *
                        Matrix4x4::TRS(b.localPosition(), b.localRotation(), b.localScale()) *
                        Matrix4x4::TRS(c.localPosition(), c.localRotation(), c.localScale());
    const Vector3 p{0.3f, -1.2f, 2.5f};
    ExpectNear(c.position(), m.GetPosition());
    ExpectNear(c.TransformPoint(p), m.MultiplyPoint3x4(p));
    // A vector takes rotation and scale but no translation, hence MultiplyVector here and
    // MultiplyPoint3x4 for points.
    ExpectNear(c.TransformVector(p), m.MultiplyVector(p));
    ExpectNear(c.InverseTransformPoint(c.TransformPoint(p)), p);
    ExpectNear(c.InverseTransformVector(c.TransformVector(p)), p);
    ExpectNear(c.InverseTransformDirection(c.TransformDirection(p)), p);
    ExpectNear(c.localToWorldMatrix().MultiplyPoint3x4(p), m.MultiplyPoint3x4(p));
    // The tolerance is ten times wider here, as the point goes through the matrix and its inverse
    // and collects rounding from both.
    ExpectNear(c.worldToLocalMatrix().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f);
    // World rotation is the product of the local rotations alone. It is not taken from the matrix,
    // which under non-uniform scales along rotated axes also contains shear.
    ExpectSameRotation(c.rotation(), a.localRotation() * b.localRotation() * c.localRotation());
    ExpectNear(c.forward(), c.rotation() * Vector3::forward);
}

TEST_F(Transforms, WorldSettersGoThroughTheParent) {
    Transform& parent = Make("P", nullptr, {5, 0, 0}, {0, 90, 0}, {2, 2, 2});
    Transform& child = Make("C", &parent, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    // The target lies (0, 0, -4) from the parent. The parent's yaw of 90 maps local +X to world
    // -Z, so that is 4 along local X, and the parent's scale of 2 halves it to 2.
    child.set_position({5, 0, -4});
    ExpectNear(child.localPosition(), {2, 0, 0});
    const Quaternion q = Quaternion::Euler(0, 30, 0);
    child.set_rotation(q);
    ExpectSameRotation(child.rotation(), q);
    // The parent already supplies yaw 90, so a world yaw of 30 needs a local yaw of -60.
    ExpectSameRotation(child.localRotation(), Quaternion::Euler(0, -60, 0));
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // By default the move follows the child's own axes but is measured in world units: the child
    // moves by 1, not by 2, although its lossy scale is 2.
    child.Translate({0, 0, 1});
    ExpectNear(child.position(), Vector3(5, 0, -4) + q * Vector3::forward);
    // With true the offset is along the world axes. The child's world y was 0 until here, so it
    // ends at 1.
    child.Translate({0, 1, 0}, true);
    EXPECT_NEAR(child.position().y, 1.0f, 1e-4f);
}

TEST_F(Transforms, RotateLookAtAndRotateAround) {
    Transform& t = Make("T", nullptr, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    t.Rotate({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    t.Rotate({90, 0, 0});  // own X axis is now world -Z... pitching the nose down
    ExpectNear(t.forward(), {0, -1, 0});
    t.set_rotation(Quaternion::identity);
    t.Rotate({0, 90, 0}, true);
    ExpectNear(t.forward(), {1, 0, 0});
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    const Quaternion before = t.rotation();
    // A target at the transform's own position gives no direction to look in, so the rotation has
    // to stay as it was.
    t.LookAt(t.position());
    ExpectSameRotation(t.rotation(), before);
    t.set_position({1, 0, 0});
    t.set_rotation(Quaternion::identity);
    // Orbiting moves the position and turns the object by the same angle: (1, 0, 0) goes to (0, 0,
    // -1), and forward swings from +Z to +X.
    t.RotateAround({0, 0, 0}, Vector3::up, 90);
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.forward(), {1, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldPoseOrLocalValues) {
    Transform& parent = Make("P", nullptr, {10, 0, 0}, {0, 90, 0}, {2, 2, 2});
    Transform& a = Make("A", nullptr, {1, 2, 3}, {0, 45, 0}, {1, 1, 1});
    Transform& b = Make("B", nullptr, {1, 2, 3}, {0, 45, 0}, {1, 1, 1});
    // With true the world pose is kept and the local values are recomputed. Under a parent of
    // scale 2 the world scale can stay at 1 only if the local scale becomes 0.5.
    a.SetParent(&parent, true);
    ExpectNear(a.position(), {1, 2, 3});
    ExpectSameRotation(a.rotation(), Quaternion::Euler(0, 45, 0));
    ExpectNear(a.lossyScale(), {1, 1, 1});
    // With false the local values are kept, so B jumps in the world: (1, 2, 3) is scaled to (2, 4,
    // 6), turned to (6, 4, -2) and moved to (16, 4, -2).
    b.SetParent(&parent, false);
    ExpectNear(b.localPosition(), {1, 2, 3});
    ExpectNear(b.position(), parent.TransformPoint({1, 2, 3}));
    // Leaving out the second argument keeps the world pose, which for a root is also its local
    // pose.
    a.SetParent(nullptr);
    ExpectNear(a.localPosition(), {1, 2, 3});
}

TEST_F(Transforms, HierarchyQueries) {
    GameObject& root = tw.Make("Root");
    GameObject& a = tw.Make("A", &root);
    GameObject& b = tw.Make("B", &root);
    GameObject& deep = tw.Make("Deep", &b);
    GameObject& hidden = tw.Make("Hidden", &b);
    hidden.SetActive(false);
    Transform& r = root.transform();
    // Only direct children count; Deep and Hidden sit one level lower, under B.
    EXPECT_EQ(r.childCount(), 2);
    EXPECT_EQ(r.GetChild(1), &b.transform());
    EXPECT_EQ(r.Find("B/Deep"), &deep.transform());
    EXPECT_EQ(r.Find("B/Hidden"), &hidden.transform()) << "inactive children are found";
    EXPECT_EQ(r.Find("Deep"), nullptr) << "only direct children per segment";
    EXPECT_EQ(r.Find("B/Nope"), nullptr);
    EXPECT_EQ(deep.transform().root().gameObject().name(), "Root");
    EXPECT_TRUE(deep.transform().IsChildOf(r));
    // A transform counts as a child of itself, so callers that need a strict descendant must rule
    // out equality on their own.
    EXPECT_TRUE(r.IsChildOf(r));
    EXPECT_FALSE(a.transform().IsChildOf(b.transform()));
    {
        // The capture lives in its own block so that it counts just the errors of these two calls.
        // An index past either end returns null and logs one error.
        log::Capture capture;
        EXPECT_EQ(r.GetChild(2), nullptr);
        EXPECT_EQ(r.GetChild(-1), nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    }
}

TEST_F(Transforms, SiblingOrder) {
    GameObject& root = tw.Make("Root");
    Transform& a = tw.Make("A", &root).transform();
    Transform& b = tw.Make("B", &root).transform();
    Transform& c = tw.Make("C", &root).transform();
    // Joins the children's names in sibling order, so a whole arrangement can be compared as one
    // short string.
    auto order = [&] {
        std::string s;
        for (Transform* t : root.transform().children()) s += t->name();
        return s;
    };
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c.SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index is the position after the move: taking A out of ABC leaves BC, and inserting it at
    // 1 gives BAC.
    a.SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // An index beyond the end is clamped to the last place instead of being refused.
    a.SetSiblingIndex(99);
    EXPECT_EQ(order(), "BCA");
    root.transform().DetachChildren();
    EXPECT_EQ(root.transform().childCount(), 0);
    // Detached children are not destroyed; they become roots, so the reference to A still works
    // here.
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(Transforms, CyclesAreRefused) {
    log::Capture capture;
    GameObject& root = tw.Make("Root");
    GameObject& child = tw.Make("Child", &root);
    // The first call would put the root under its own child, the second under itself. Each must
    // log one error and leave the hierarchy as it was, since a loop would keep any walk up the
    // parents from ending.
    root.transform().SetParent(&child.transform());
    root.transform().SetParent(&root.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &root.transform());
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// The version lets a reader notice that a world pose may have changed without comparing matrices.
// It must therefore move with changes to any ancestor, yet stay put for siblings and unrelated
// objects.
TEST_F(Transforms, VersionFollowsOwnAndAncestorChangesOnly) {
    Transform& root = tw.Make("Root").transform();
    Transform& mid = tw.Make("Mid", &root.gameObject()).transform();
    Transform& leaf = tw.Make("Leaf", &mid.gameObject()).transform();
    Transform& sibling = tw.Make("Sibling", &root.gameObject()).transform();
    Transform& elsewhere = tw.Make("Elsewhere").transform();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafChanges;
    };
    // The steps build on each other and must keep this order. "Elsewhere" is unrelated when it is
    // rotated in the fifth step, becomes an ancestor of the leaf in the sixth, and so affects it
    // in the seventh.
    const std::vector<Step> steps = {
        {"own position", [&] { leaf.set_localPosition({1, 0, 0}); }, true},
        {"ancestor rotation", [&] { root.set_localRotation(Quaternion::Euler(0, 10, 0)); }, true},
        {"parent scale", [&] { mid.set_localScale({2, 2, 2}); }, true},
        {"sibling move", [&] { sibling.set_position({3, 3, 3}); }, false},
        {"unrelated object", [&] { elsewhere.Rotate({1, 2, 3}); }, false},
        {"reparent of the parent", [&] { mid.SetParent(&elsewhere); }, true},
        {"new ancestor moves", [&] { elsewhere.set_position({0, 1, 0}); }, true},
        {"world setter", [&] { leaf.set_position({0, 0, 0}); }, true},
    };
    for (const auto& s : steps) {
        const std::uint64_t before = leaf.version();
        s.change();
        // Only a difference is checked, not by how much the version grows, so one change may raise
        // it more than once.
        EXPECT_EQ(leaf.version() != before, s.leafChanges) << s.what;
    }
}

TEST_F(Transforms, ReparentAcrossWorldsIsRefused) {
    log::Capture capture;
    World other;
    GameObject& mine = tw.Make("Mine");
    GameObject& theirs = other.CreateGameObject("Theirs");
    // An object belongs to the world that created it, so a parent from another world is refused
    // with one error and the object stays a root.
    mine.transform().SetParent(&theirs.transform());
    EXPECT_EQ(mine.transform().parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}
