// Weak handles: alive test, identity, casts and the missing-reference error.

#include <gtest/gtest.h>

#include "common/WorldFixture.h"

using namespace engine;
using hf::test::OtherProbe;
using hf::test::Probe;
using hf::test::WorldTest;

class Refs : public WorldTest {};

TEST_F(Refs, EmptyAliveAndDead) {
    Ref<Probe> empty;
    Ref<Probe> fromNull(static_cast<Probe*>(nullptr));
    Probe& p = tw.MakeProbe("A");
    Ref<Probe> alive(p);
    // A handle to the base type made from another handle tracks the same object, so it must go
    // dead together with the original.
    Ref<Component> base = alive;
    Ref<GameObject> object(p.gameObject());
    EXPECT_FALSE(empty);
    EXPECT_FALSE(fromNull);
    EXPECT_TRUE(alive);
    EXPECT_EQ(alive.get(), &p);
    EXPECT_EQ(alive->name(), "A");
    EXPECT_EQ(&*alive, &p);

    DestroyImmediate(p.gameObject());
    // Destroying the game object kills its components too, so the component handles and the object
    // handle all read false.
    for (bool live : {static_cast<bool>(alive), static_cast<bool>(base), static_cast<bool>(object)})
        EXPECT_FALSE(live);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_THROW(alive->name(), MissingReferenceError);
    EXPECT_THROW(*object, MissingReferenceError);
    // A handle that never had a target throws the same error as one whose target was destroyed.
    EXPECT_THROW(empty->name(), MissingReferenceError);
}

TEST_F(Refs, EqualityIsObjectIdentity) {
    Probe& a = tw.MakeProbe("A");
    OtherProbe& b = tw.Make("B").AddComponent<OtherProbe>();
    Ref<Probe> ra(a), ra2(&a), rb(b);
    Ref<Component> ca(a);
    Ref<OtherProbe> ob(b);
    EXPECT_TRUE(ra == ra2);
    EXPECT_TRUE(ra == ca) << "base and derived handles of one object";
    EXPECT_TRUE(rb == ob);
    EXPECT_TRUE(ra != rb);
    EXPECT_TRUE(ra == &a);
    EXPECT_TRUE(Ref<Probe>() == Ref<Probe>());
    EXPECT_TRUE(Ref<Probe>() == nullptr);
    Ref<Probe> dead(tw.MakeProbe("Dead"));
    DestroyImmediate(dead->gameObject());
    EXPECT_TRUE(dead == nullptr);
    // A dead handle compares equal to null and to an empty handle, although it once named an
    // object.
    EXPECT_TRUE(dead == Ref<Probe>());
    // reset() empties this one handle; ra2 still refers to the living object.
    ra.reset();
    EXPECT_FALSE(ra);
    EXPECT_TRUE(ra2);
}

TEST_F(Refs, RefCastChecksTheDynamicType) {
    Probe& plain = tw.MakeProbe("Plain");
    OtherProbe& other = tw.Make("Other").AddComponent<OtherProbe>();
    Ref<Component> rp(plain), ro(other);
    EXPECT_FALSE(RefCast<OtherProbe>(rp));
    EXPECT_EQ(RefCast<OtherProbe>(ro).get(), &other);
    // The object is an OtherProbe, which also counts as a Probe, so both casts succeed. The plain
    // Probe above fails the narrower cast and gives an empty handle rather than an exception.
    EXPECT_EQ(RefCast<Probe>(ro).get(), &other);
    // Once the component is gone, the cast that worked before gives an empty handle.
    DestroyImmediate(other);
    EXPECT_FALSE(RefCast<OtherProbe>(ro));
}

TEST_F(Refs, DestroyedComponentLeavesItsObjectAlive) {
    GameObject& go = tw.Make("A");
    Ref<Probe> p(go.AddComponent<Probe>());
    Ref<GameObject> g(go);
    // Destroy is deferred to the end of the frame, unlike DestroyImmediate, so the handle stays
    // alive until a frame has run.
    Destroy(*p);
    EXPECT_TRUE(p) << "alive until the end of the frame";
    tw.Frames(1);
    EXPECT_FALSE(p);
    EXPECT_TRUE(g);
}

TEST_F(Refs, InstanceIdsAreUnique) {
    GameObject& a = tw.Make("A");
    GameObject& b = tw.Make("B");
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    // A game object and its own transform are separate objects with separate ids.
    EXPECT_NE(a.GetInstanceID(), a.transform().GetInstanceID());
    EXPECT_GT(a.GetInstanceID(), 0);
}
