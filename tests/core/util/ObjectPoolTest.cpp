/*
 * Exercises the object pool from prefill through spawning, recycling, delayed disposal and bulk
 * recycling. Instances are grouped by template: a spawn takes the first free one in the group's
 * list or makes a new one, and recycling switches an instance off and parks it under the pool. The
 * pool is a singleton that comes from a loaded scene or is created on first access, so it is reset
 * before and after each test. Templates and scenes come from files written to a temporary content
 * folder, which must be the content root before anything is loaded.
 */
#include "core/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/util/ObjectPoolExtensions.h"
#include "core/util/UtilTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/TempDir.h"

namespace {

using Utilities::ObjectPool;
using Utilities::ObjectPoolExtensions;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// Carries no behaviour; finding it on an instance shows that the template's components were
// copied.
class PoolMark : public engine::Component {};

// A content folder of its own: two small effect templates and two pool scenes.
class PoolContent {
public:
    // The old root is remembered in the initializer, before SetRoot in the body replaces it. The
    // switch comes last, when the files are in place.
    PoolContent() : previousRoot_(engine::Content::Root()) {
        // Spark has a placement of its own, position (1, 2, 3) and a quarter turn about y, which
        // the forwarder test expects when no placement is passed.
        Write("Effects/Spark.json",
              R"({"name": "Spark", "position": [1, 2, 3], "rotation": [0, 90, 0],
                  "components": [{"type": "Tests.PoolMark"}]})");
        Write("Effects/Smoke.json", R"({"name": "Smoke", "children": [{"name": "Puff"}]})");
        Write("scenes/PoolScene.json", R"({"objects": [{"name": "Pool", "components": [
              {"type": "Utilities.ObjectPool", "_pool": [
                {"Prefab": {"template": "Effects/Spark"}, "Size": 3},
                {"Prefab": {"template": "Effects/Smoke"}, "Size": 1}]}]}]})");
        // Smoke is listed after the repeated Spark on purpose: whether it gets filled tells if the
        // prefill stops at the failing entry or merely skips it.
        Write("scenes/RepeatScene.json", R"({"objects": [{"name": "Pool", "components": [
              {"type": "Utilities.ObjectPool", "_pool": [
                {"Prefab": {"template": "Effects/Spark"}, "Size": 1},
                {"Prefab": {"template": "Effects/Spark"}, "Size": 2},
                {"Prefab": {"template": "Effects/Smoke"}, "Size": 1}]}]}]})");
        engine::Content::SetRoot(dir_.path());
    }
    // Runs before the members are destroyed, so the root no longer points into the temporary
    // folder when that goes away.
    ~PoolContent() { engine::Content::SetRoot(previousRoot_); }

private:
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(dir_.path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once.
        std::ofstream(path) << text;
    }

    engine::TempDir dir_{"hf-pool"};
    std::string previousRoot_;
};

class ObjectPoolTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        // Types come before scenes: the JSON above names the pool and the mark by their registered
        // names, which have to be known when a scene or template is built.
        Utilities::RegisterUtilTypes(engine::Registry::Instance());
        engine::Registry::Instance().Component<PoolMark>("Tests.PoolMark");
        ObjectPool::ResetForTests();
        engine::InstallSceneLoader(world);
    }
    void TearDown() override { ObjectPool::ResetForTests(); }

    // Asks for the template anew at each call. The tests rely on repeated calls meaning the same
    // template to the pool, since InstancesOf is called with a later result than Spawn.
    const engine::Template& Spark() { return *engine::Resources::LoadTemplate("Effects/Spark"); }
    const engine::Template& Smoke() { return *engine::Resources::LoadTemplate("Effects/Smoke"); }

    ObjectPool& LoadPool(const char* scene) {
        // EXPECT is used here because ASSERT leaves with a plain return, which a function
        // returning a reference cannot have.
        EXPECT_TRUE(engine::LoadSceneInto(world, scene));
        ObjectPool* pool = ObjectPool::Instance().get();
        EXPECT_NE(pool, nullptr);
        return *pool;
    }

    // Turns the references into raw pointers, so lists can be compared by identity and order.
    static std::vector<GameObject*> Objects(const std::vector<Ref<GameObject>>& refs) {
        std::vector<GameObject*> out;
        for (const auto& r : refs) out.push_back(r.get());
        return out;
    }

    PoolContent content;
};

TEST_F(ObjectPoolTest, PrefilledInstancesAreHandedOutInListOrderBeforeNewOnesAreMade) {
    ObjectPool& pool = LoadPool("PoolScene");
    // Three Spark and one Smoke, each parked under the pool until it is handed out.
    EXPECT_EQ(pool.transform().childCount(), 4);
    const std::vector<GameObject*> prefilled = Objects(*pool.InstancesOf(Spark()));
    ASSERT_EQ(prefilled.size(), 3u);
    for (GameObject* go : prefilled) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform().parent(), &pool.transform());
    }

    for (GameObject* expected : prefilled) {
        GameObject* got = pool.Spawn(Spark(), {5, 0, 0}, Quaternion::identity, nullptr);
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(got->activeSelf());
        EXPECT_EQ(got->transform().parent(), nullptr);
    }
    // The three prefilled instances are in use and none was recycled, so the pool has to make a
    // fourth. It joins the list, which counts instances in use as well as free ones.
    GameObject* fourth = pool.Spawn(Spark(), {5, 0, 0}, Quaternion::identity, nullptr);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(std::count(prefilled.begin(), prefilled.end(), fourth), 0);
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(pool.InstancesOf(Spark())->size(), 4u);
    EXPECT_NE(fourth->GetComponent<PoolMark>(), nullptr);
}

TEST_F(ObjectPoolTest, ARepeatedTemplateFailsItsSecondEntryAndStopsThePrefill) {
    engine::log::Capture capture;
    // Capturing begins before the scene is loaded, because the prefill reports the repeat while
    // loading.
    ObjectPool& pool = LoadPool("RepeatScene");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Effects/Spark"));
    EXPECT_EQ(pool.InstancesOf(Spark())->size(), 1u) << "the first entry stands";
    EXPECT_EQ(pool.InstancesOf(Smoke()), nullptr) << "entries after the repeat are not reached";
    // One child means the failing entry added none of its two instances: 1 + 0 + 0, not 1 + 2 + 1.
    EXPECT_EQ(pool.transform().childCount(), 1);
}

TEST_F(ObjectPoolTest, AnUnfilledTemplateInstantiatesUntilAnInstanceIsRecycled) {
    // No pool in the scene: the first read creates an empty one on demand.
    ObjectPool& pool = *ObjectPool::Instance();
    GameObject* a = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    GameObject* b = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);

    pool.Recycle(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool.transform());
    // Only a is free, b still being in use, so a has to come back and the list stays at two.
    EXPECT_EQ(pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr), a);
    EXPECT_EQ(pool.InstancesOf(Smoke())->size(), 2u);
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedInUseIsForgotten) {
    ObjectPool& pool = *ObjectPool::Instance();
    GameObject* doomed = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    GameObject* kept = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    Ref<GameObject> doomedRef(doomed);
    world.Destroy(*doomed);
    // Destruction takes effect with the frame, and the reference reads empty only after it.
    tw.Frames(1);
    ASSERT_FALSE(doomedRef);

    pool.Recycle(*kept);
    EXPECT_EQ(pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr), kept);
    GameObject* fresh = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    ASSERT_NE(fresh, nullptr);
    // Checked after two further spawns: the destroyed instance is gone from the list, the recycled
    // one keeps its place ahead of the new one, and no dead entry was handed out.
    EXPECT_EQ(Objects(*pool.InstancesOf(Smoke())), (std::vector<GameObject*>{kept, fresh}));
}

TEST_F(ObjectPoolTest, ASpawnUnderAParentLandsAtTheRequestedWorldPlacement) {
    ObjectPool& pool = *ObjectPool::Instance();
    GameObject& parent = tw.Make("Vehicle");
    // Moved, turned and scaled, so a pool that wrote the requested values as local ones would miss
    // in each respect. For the height alone, a world y of 2 under a scale of 2 needs a local y of
    // 1.
    parent.transform().set_position({10, 0, 0});
    parent.transform().set_rotation(Quaternion::Euler(0, 90, 0));
    parent.transform().set_localScale({2, 2, 2});
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(0, 45, 0);

    // First a new instance, then the same one reused after a recycle.
    for (const char* path : {"new", "reused"}) {
        GameObject* go = pool.Spawn(Smoke(), position, rotation, &parent.transform());
        ASSERT_NE(go, nullptr) << path;
        EXPECT_EQ(go->transform().parent(), &parent.transform()) << path;
        EXPECT_LT(Vector3::Distance(go->transform().position(), position), 1e-4f) << path;
        EXPECT_LT(Quaternion::Angle(go->transform().rotation(), rotation), 0.01f) << path;
        pool.Recycle(*go);
    }
    EXPECT_EQ(pool.InstancesOf(Smoke())->size(), 1u);
}

TEST_F(ObjectPoolTest, AForeignObjectIsRecycledButNeverHandedOut) {
    ObjectPool& pool = *ObjectPool::Instance();
    GameObject& stranger = tw.Make("Stranger");
    // Parked like any other object, but not entered in a list, because the pool cannot tell which
    // template it belongs to.
    pool.Recycle(stranger);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_EQ(stranger.transform().parent(), &pool.transform());
    EXPECT_NE(pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr), &stranger);
}

TEST_F(ObjectPoolTest, DisposeRecyclesAfterGameTimeAndLeavesDestroyedObjectsAlone) {
    ObjectPool& pool = *ObjectPool::Instance();
    hf::test::Probe& owner = tw.MakeProbe("Owner");
    GameObject* effect = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    GameObject* gone = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    owner.StartCoroutine(pool.Dispose(Ref<GameObject>(effect), 0.5f));
    owner.StartCoroutine(pool.Dispose(Ref<GameObject>(gone), 0.5f));
    // Destroyed while its delayed recycle is pending. The coroutine holds a Ref and not a bare
    // pointer, so it can notice this when the wait is over.
    world.Destroy(*gone);

    engine::Time::set_timeScale(0.0f);
    tw.Frames(60);
    EXPECT_TRUE(effect->activeSelf()) << "game time stands still at time scale 0";

    engine::Time::set_timeScale(1.0f);
    // Capturing starts before either wait ends, so an error from recycling the destroyed object
    // would be counted.
    engine::log::Capture capture;
    // Twenty frames fall short of half a second of game time and forty exceed it. The sixty frames
    // at time scale 0 must not count, or the effect would already be gone here.
    tw.Frames(20);
    EXPECT_TRUE(effect->activeSelf());
    tw.Frames(20);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->transform().parent(), &pool.transform());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ObjectPoolTest, ALiveObjectServesAsATemplateOfItsOwn) {
    ObjectPool& pool = *ObjectPool::Instance();
    GameObject& crate = tw.Make("Crate");
    PoolMark& mark = crate.AddComponent<PoolMark>();

    GameObject* copy = pool.Spawn(crate, {0, 5, 0}, Quaternion::identity, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &crate);
    EXPECT_EQ(copy->name(), "Crate (Clone)");
    // Spawning by component copies the whole object and returns the matching component on the
    // copy. The template is still the crate, so both copies share one list.
    PoolMark* copiedMark = pool.Spawn(mark, {0, 6, 0}, Quaternion::identity, nullptr);
    ASSERT_NE(copiedMark, nullptr);
    EXPECT_NE(&copiedMark->gameObject(), copy) << "the first copy is still in use";
    EXPECT_EQ(pool.InstancesOf(crate)->size(), 2u);
    EXPECT_EQ(pool.InstancesOf(Smoke()), nullptr) << "one pool per template";

    // DeleteDictionary recycles the active instances of pools whose template object is active;
    // content templates are never active in the scene, so their instances stay out.
    GameObject* smoke = pool.Spawn(Smoke(), Vector3::zero, Quaternion::identity, nullptr);
    // The crate is active in the scene and Smoke's template is not, so the crate's two copies are
    // recycled and the smoke stays in use.
    pool.DeleteDictionary();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copiedMark->gameObject().activeSelf());
    EXPECT_TRUE(smoke->activeSelf());
}

TEST_F(ObjectPoolTest, ForwardersReachTheSingletonWithTheTemplatesOwnPlacement) {
    ObjectPool& pool = LoadPool("PoolScene");
    GameObject& parent = tw.Make("Holder");
    parent.transform().set_position({0, 10, 0});

    struct Case {
        const char* what;
        GameObject* go;
        engine::Transform* parent;
        Vector3 position;
        Quaternion rotation;
    };
    const Quaternion own = Spark().rotation();
    // The spawns run while the table is being built, in the order written, since a braced list is
    // evaluated left to right. The first three use up the prefilled instances and the fourth makes
    // a new one, which the count after the loop depends on.
    const Case cases[] = {
        {"template only", ObjectPoolExtensions::Spawn(Spark()), nullptr, {1, 2, 3}, own},
        {"with parent", ObjectPoolExtensions::Spawn(Spark(), &parent.transform()), &parent.transform(), {1, 2, 3}, own},
        {"placed", ObjectPoolExtensions::Spawn(Spark(), {4, 0, 0}, Quaternion::identity), nullptr, {4, 0, 0},
         Quaternion::identity},
        {"placed with parent",
         ObjectPoolExtensions::Spawn(Spark(), {4, 0, 0}, Quaternion::identity, &parent.transform()),
         &parent.transform(), {4, 0, 0}, Quaternion::identity},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.go, nullptr) << c.what;
        EXPECT_EQ(c.go->transform().parent(), c.parent) << c.what;
        // For "with parent" the template's (1, 2, 3) is meant as a world position: under a holder
        // at height 10, taking it as local would put the object at y = 12.
        EXPECT_LT(Vector3::Distance(c.go->transform().position(), c.position), 1e-4f) << c.what;
        EXPECT_LT(Quaternion::Angle(c.go->transform().rotation(), c.rotation), 0.01f) << c.what;
    }
    EXPECT_EQ(pool.InstancesOf(Spark())->size(), 4u) << "three reused, one new";

    ObjectPoolExtensions::Recycle(*cases[0].go);
    EXPECT_FALSE(cases[0].go->activeSelf());

    engine::log::Capture capture;
    // An empty template gives null and exactly one logged error, so a caller has to be ready for a
    // null result.
    EXPECT_EQ(pool.Spawn(Utilities::PoolTemplate(), Vector3::zero, Quaternion::identity, nullptr), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
