// Templates and scenes: building, nested instances with overrides, references, wake-up order.

#include <cmath>

#include "DataTestTypes.h"
#include "engine/core/Log.h"

namespace hf::test::data {
namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::Resources;
using engine::Vector3;

// Checks that content files turn into the right objects, values and settings. Most tests write
// JSON into the fixture's content folder, load a template, instantiate it and inspect the tree by
// path; the files must be written before the first load, since a loaded template is kept. One
// group of tests shares a turret and a tank that holds two of them, while the others write their
// own files. Scenes go through the loader installed in the world, and the broken layer settings
// are tried without a fixture, each in its own folder. Positions are compared axis by axis within
// 1e-4, as rotations are not exact in floats.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TemplateTest : public DataTest {
protected:
    // Only writes files. Nothing is loaded until a test asks for it, by which time both templates
    // exist.
    void SetUp() override {
        // A turret whose own reference points inside itself, used twice by a tank with overrides.
        content.Write("Parts/Turret.json", R"({
            "name": "Turret", "tag": "Player", "layer": "UI",
            "components": [{"type": "Test.Unit", "label": "turret", "count": 1, "buddy": {"ref": "Barrel"}}],
            "children": [{"name": "Barrel", "position": [0, 0, 1],
                          "components": [{"type": "Test.Unit", "label": "barrel"}]}]})");
        // Left carries overrides and Right has none, so Right shows what an untouched instance
        // looks like. References are paths from the root of the file that contains them: "Barrel"
        // in the turret starts at the turret, while "Hull" in Left's override starts at the tank.
        content.Write("Units/Tank.json", R"({
            "name": "Tank",
            "components": [{"type": "Test.Unit", "label": "tank", "group": [{"ref": "Left"}, {"ref": "Right/Barrel"}]}],
            "children": [
              {"prefab": "Parts/Turret", "name": "Left", "position": [-1, 2, 0],
               "overrides": {"": {"Test.Unit": {"count": 5, "target": {"ref": "Hull"}}},
                             "Barrel": {"Test.Unit": {"label": "long barrel"}, "active": false}},
               "children": [{"name": "Sight"}]},
              {"prefab": "Parts/Turret", "name": "Right", "position": [1, 2, 0]},
              {"name": "Hull"}]})");
    }
};

TEST_F(TemplateTest, NestedInstancesTakeOverridesAndKeepTheirOwnReferences) {
    const engine::Template* tank = Resources::LoadTemplate("Units/Tank");
    ASSERT_NE(tank, nullptr);
    // Instances are expanded into the outer template's count, including the child that Left adds:
    // 1 + 2 x 2 + 1 + 1 = 7.
    EXPECT_EQ(tank->objectCount(), 7);  // Tank, 2 x (Turret, Barrel), Sight, Hull
    GameObject* root = Instantiate(*tank);
    ASSERT_NE(root, nullptr);

    Unit* left = UnitAt(*root, "Left");
    Unit* right = UnitAt(*root, "Right");
    // Stops the test here if either is missing, as both are dereferenced below.
    ASSERT_TRUE(left && right);
    // Overridden values on the instance root; untouched values keep the template's.
    EXPECT_EQ(left->count, 5);
    // The override entry sets count and target on this same component; label is not in it and so
    // keeps the turret's value.
    EXPECT_EQ(left->label, "turret");
    EXPECT_EQ(right->count, 1);
    EXPECT_EQ(left->gameObject().tag(), "Player");
    // "UI" gives 5 although this test writes no settings file, so the name is a built-in one.
    EXPECT_EQ(left->gameObject().layer(), 5);
    // The position written beside "prefab" in the tank's file places the instance's root.
    ExpectNear(left->transform().localPosition(), Vector3(-1, 2, 0));
    // An override's reference is a path from the outer file's root.
    EXPECT_EQ(left->target.get(), &root->transform().Find("Hull")->gameObject());
    // Each instance's own reference resolves inside that instance.
    EXPECT_EQ(left->buddy.get(), UnitAt(*root, "Left/Barrel"));
    // The tank has no direct child "Barrel", so a lookup from the tank's root would find nothing,
    // and a reference shared between the instances would give both turrets the same barrel.
    EXPECT_EQ(right->buddy.get(), UnitAt(*root, "Right/Barrel"));
    // Overrides on a nested object: a field and the active flag.
    EXPECT_EQ(UnitAt(*root, "Left/Barrel")->label, "long barrel");
    // UnitAt still finds the object although it is inactive. The override entry holds "active", a
    // member of the object, side by side with a component's type name.
    EXPECT_FALSE(UnitAt(*root, "Left/Barrel")->gameObject().activeSelf());
    EXPECT_EQ(UnitAt(*root, "Right/Barrel")->label, "barrel");
    // Children added to an instance.
    EXPECT_NE(root->transform().Find("Left/Sight"), nullptr);
    // Sight was added to Left alone; finding it here would mean that the two instances share their
    // list of children.
    EXPECT_EQ(root->transform().Find("Right/Sight"), nullptr);
    // The outer file's list references reach into instances.
    Unit* tankUnit = UnitAt(*root, "");
    // Guards the two index accesses that follow.
    ASSERT_EQ(tankUnit->group.size(), 2u);
    EXPECT_EQ(tankUnit->group[0].get(), left);
    EXPECT_EQ(tankUnit->group[1].get(), UnitAt(*root, "Right/Barrel"));
}

// An override entry may add components and children to the object at its path; additions come
// after the object's own, their references are paths from the outer file's root, and an entry may
// reach a child that an entry with a shorter path adds.
TEST_F(DataTest, OverrideEntriesAddComponentsAndChildren) {
    content.Write("Body.json", R"({"name": "Body", "components": [{"type": "Test.Unit", "label": "body"}],
        "children": [{"name": "Hips", "children": [{"name": "Head"}]}]})");
    // Additions arrive in two ways. The Mover with speed 7 is listed beside "prefab" and goes to
    // the instance's root, while the override entries reach objects deeper inside. "Hips/Zone"
    // works only because the entry for "Hips" has added Zone by then; Body.json has no such
    // object.
    content.Write("Enemy.json", R"({"name": "Enemy", "children": [
        {"name": "Marker"},
        {"prefab": "Body", "name": "Model",
         "overrides": {
           "Hips": {"children": [{"name": "Zone"}]},
           "Hips/Head": {"components": [{"type": "Test.Mover", "speed": 2},
                                        {"type": "Test.Unit", "label": "head", "target": {"ref": "Marker"}}]},
           "Hips/Zone": {"components": [{"type": "Test.Unit", "label": "zone"}], "active": false}},
         "components": [{"type": "Test.Mover", "speed": 7}]}]})");
    const engine::Template* t = Resources::LoadTemplate("Enemy");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectCount(), 6);  // Enemy, Marker, Model, Hips, Head, Zone
    GameObject* root = Instantiate(*t);
    ASSERT_NE(root, nullptr);

    GameObject& model = root->transform().Find("Model")->gameObject();
    ASSERT_EQ(model.components().size(), 3u);  // Transform, the template's Unit, the added Mover
    EXPECT_EQ(UnitAt(model, "")->label, "body");
    EXPECT_FLOAT_EQ(model.GetComponent<Mover>()->speed, 7);

    GameObject& head = root->transform().Find("Model/Hips/Head")->gameObject();
    // Stops before the dereference below if the Mover was not added.
    ASSERT_NE(head.GetComponent<Mover>(), nullptr);
    EXPECT_FLOAT_EQ(head.GetComponent<Mover>()->speed, 2);
    EXPECT_EQ(UnitAt(head, "")->label, "head");
    // Marker is a sibling of Model. It can be reached from Enemy's root but not from Body's, so
    // this fails if the added component's reference is resolved inside the instance.
    EXPECT_EQ(UnitAt(head, "")->target.get(), &root->transform().Find("Marker")->gameObject());

    Unit* zone = UnitAt(*root, "Model/Hips/Zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->label, "zone");
    EXPECT_FALSE(zone->gameObject().activeSelf());

    // The template itself is untouched by what its instances add.
    GameObject* plain = Instantiate(*Resources::LoadTemplate("Body"));
    ASSERT_NE(plain, nullptr);
    // Body was already loaded as a part of Enemy. Had the overrides been merged into that loaded
    // template, Zone would turn up in this plain instance too.
    EXPECT_EQ(plain->transform().Find("Hips/Zone"), nullptr);
    EXPECT_EQ(plain->transform().Find("Hips/Head")->gameObject().GetComponent<Mover>(), nullptr);
}

TEST_F(TemplateTest, InstancesAreIndependentAndTheTemplateIsLoadedOnce) {
    const engine::Template* tank = Resources::LoadTemplate("Units/Tank");
    // Compares addresses: a repeated load hands back the same Template object.
    EXPECT_EQ(Resources::LoadTemplate("Units/Tank"), tank);
    GameObject* a = Instantiate(*tank);
    GameObject* b = Instantiate(*tank);
    ASSERT_TRUE(a && b);
    // Only the root's name gets the suffix. Children keep theirs, so paths such as "Left" work in
    // a clone as they do in the file.
    EXPECT_EQ(a->name(), "Tank (Clone)");
    EXPECT_EQ(a->transform().Find("Left")->gameObject().name(), "Left");
    // Looks at the second instance, where a reference left pointing into the first one would show.
    EXPECT_EQ(UnitAt(*b, "Left")->target.get(), &b->transform().Find("Hull")->gameObject());
    UnitAt(*a, "Left")->count = 99;
    // Still the 5 from the tank's override, untouched by the 99 written to the other instance.
    EXPECT_EQ(UnitAt(*b, "Left")->count, 5);
}

TEST_F(TemplateTest, PlacementUnderAParentAndAtAWorldPose) {
    GameObject& holder = world.CreateGameObject("Holder");
    holder.transform().set_position(Vector3(10, 0, 0));
    const engine::Template* turret = Resources::LoadTemplate("Parts/Turret");
    // With a parent and no pose, the template's own placement counts as local. The turret sits on
    // the holder at (10, 0, 0) and its barrel at (0, 0, 1) from there, which gives (10, 0, 1).
    GameObject* local = Instantiate(*turret, &holder.transform());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform().parent(), &holder.transform());
    ExpectNear(local->transform().Find("Barrel")->position(), Vector3(10, 0, 1));

    const auto turn = engine::Quaternion::Euler(0, 90, 0);
    // The pose is taken in world space even though a parent is given; read as local it would put
    // the turret at (10, 5, 0).
    GameObject* placed = Instantiate(*turret, Vector3(0, 5, 0), turn, &holder.transform());
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->transform().position(), Vector3(0, 5, 0));
    // Barrel is 1 m ahead of the turret, which now faces +X.
    ExpectNear(placed->transform().Find("Barrel")->position(), Vector3(1, 5, 0));
}

// Awake and OnEnable run after the whole tree exists with every field set; parents before
// children; inactive objects wait; a disabled component wakes but is not enabled.
TEST_F(DataTest, LoadedTreeWakesAfterItIsComplete) {
    // The leader refers to B, which comes after it in the file, so the reference cannot be
    // resolved until the children exist.
    content.Write("Squad.json", R"({
        "name": "Leader", "components": [{"type": "Test.Unit", "label": "leader", "buddy": {"ref": "B"}}],
        "children": [
          {"name": "B", "components": [{"type": "Test.Unit", "label": "b", "count": 7}]},
          {"name": "C", "active": false, "components": [{"type": "Test.Unit"}]},
          {"name": "D", "components": [{"type": "Test.Unit", "enabled": false}]}]})");
    const engine::Template* t = Resources::LoadTemplate("Squad");
    ASSERT_NE(t, nullptr);
    // Drops whatever was logged earlier, so the comparison below sees only this instance's
    // wake-up.
    tw.calls.Clear();

    // The leader's Awake looks at its buddy: already resolved, with its fields loaded.
    int buddyCountSeen = -1;
    std::string labelSeen;
    // The hook captures the locals by reference, so it has to run while this test is still on the
    // stack; Instantiate triggers it below.
    Probe::nextAwake = [&](Probe& p) {
        // The cast holds because every component listed in Squad.json is a Test.Unit.
        auto& u = static_cast<Unit&>(p);
        labelSeen = u.label;
        // The -1 tells an unresolved buddy apart from one whose count still has its default of 0.
        buddyCountSeen = u.buddy ? u.buddy->count : -1;
    };
    GameObject* root = Instantiate(*t);
    ASSERT_NE(root, nullptr);
    // B and D wake after the leader and would overwrite both values if the hook ran for them too,
    // so it serves the first Awake alone.
    EXPECT_EQ(labelSeen, "leader");
    EXPECT_EQ(buddyCountSeen, 7);

    // Each object finishes Awake and OnEnable before the next one starts; there is no separate
    // pass of all the Awakes. C is absent because it is inactive, and D has no OnEnable because
    // its component is disabled.
    const std::vector<std::string> expected = {"Leader (Clone).Awake", "Leader (Clone).OnEnable", "B.Awake",
                                               "B.OnEnable", "D.Awake"};
    EXPECT_EQ(tw.calls.entries, expected);

    tw.calls.Clear();
    // Activating C runs the wake-up that was held back, within this call.
    root->transform().Find("C")->gameObject().SetActive(true);
    EXPECT_EQ(tw.calls.entries, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST_F(DataTest, ValuesOfEveryFormReachTheComponent) {
    content.Write("records/Items/Rifle.json", R"({"type": "Test.WeaponRec", "fields": {"id": "100", "damage": 40}})");
    content.Write("Effects/Spark.json", R"({"name": "Spark"})");
    // Several values use a second accepted form. 3.0 is taken for an integer because it has no
    // fraction, unlike 2.5; the vector is an object naming one axis instead of a list of three;
    // and the item is a bare path instead of an object with "asset".
    content.Write("All.json", R"({"name": "All", "components": [{"type": "Test.Unit",
        "label": "x", "count": 3.0, "speed": 1.5, "mode": "Hide", "offset": {"y": 2},
        "tint": "#FF000080", "stats": {"hp": 9, "tags": ["a", "b"]},
        "effect": {"template": "Effects/Spark"}, "item": "Items/Rifle", "table": {"k": 4}}]})");
    GameObject* root = Instantiate(*Resources::LoadTemplate("All"));
    ASSERT_NE(root, nullptr);
    Unit* u = UnitAt(*root, "");
    EXPECT_EQ(u->count, 3);
    EXPECT_FLOAT_EQ(u->speed, 1.5f);
    EXPECT_EQ(u->mode, Mode::Hide);
    // The axes that the file leaves out stay at 0.
    ExpectNear(u->offset, Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(u->tint.r, 1.0f);
    // The last two digits of "#FF000080" are the alpha: hex 80 is 128, so the value is 128 / 255,
    // about 0.502.
    EXPECT_NEAR(u->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(u->stats.hp, 9);
    EXPECT_EQ(u->stats.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(u->effect.get(), Resources::LoadTemplate("Effects/Spark"));
    // The field points at the same record that a load by path returns, not at a copy. Asking for
    // the base type ItemRec also accepts the WeaponRec stored in the file.
    EXPECT_EQ(u->item, engine::Assets::Load<ItemRec>("Items/Rifle"));
    EXPECT_EQ(u->table.at("k"), 4);
}

TEST_F(DataTest, TransformReferencesAndProperties) {
    content.Write("Rig.json", R"({"name": "Rig", "components": [
        {"type": "Test.Mover", "anchor": {"ref": "Arm/Hand"}},
        {"type": "Test.Unit", "target": {"ref": "Arm", "component": "Transform"}},
        {"type": "Test.Fragile", "value": 12}],
      "children": [{"name": "Arm", "children": [{"name": "Hand"}]}]})");
    GameObject* rig = Instantiate(*Resources::LoadTemplate("Rig"));
    ASSERT_NE(rig, nullptr);
    // The file names just the object; the field's type decides that its Transform is what gets
    // stored.
    EXPECT_EQ(rig->GetComponent<Mover>()->anchor.get(), rig->transform().Find("Arm/Hand"));
    // The opposite case: the reference names a component, but the field holds an object, so it
    // gets the owner of that Transform.
    EXPECT_EQ(rig->GetComponent<Unit>()->target.get(), &rig->transform().Find("Arm")->gameObject());
    // value_ is private, so the 12 can only have come in through set_value.
    EXPECT_EQ(rig->GetComponent<Fragile>()->value(), 12);
}

// A setter of game code that throws while an instance is built: no instance, nothing left over.
TEST_F(DataTest, ThrowingSetterAbandonsTheInstance) {
    // The Unit beside the failing component is a probe, so any wake-up of Part would leave an
    // entry in tw.calls.
    content.Write("Brittle.json", R"({"name": "Brittle", "children": [{"name": "Part",
        "components": [{"type": "Test.Unit"}, {"type": "Test.Fragile", "value": -1}]}]})");
    const engine::Template* t = Resources::LoadTemplate("Brittle");
    ASSERT_NE(t, nullptr);  // the value has the right form; only the setter refuses it
    // Counted after the template is loaded, so the comparison covers only the building of the
    // instance.
    const std::size_t before = world.AllObjects().size();
    engine::log::Capture capture;
    // The setter's exception does not reach the caller. Instantiate turns it into a null result
    // and a logged error that carries the exception's text.
    EXPECT_EQ(Instantiate(*t), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Brittle.json: building an instance failed: negative value"));
    EXPECT_EQ(world.AllObjects().size(), before);
    EXPECT_TRUE(tw.calls.Matching("Part.").empty());  // nothing woke
}

TEST_F(DataTest, TemplatesMayNameThemselvesThroughTemplateFields) {
    // A cluster bomb that spawns more of itself: legal, unlike an instance of itself.
    content.Write("Cluster.json", R"({"components": [{"type": "Test.Unit", "effect": {"template": "Cluster"}}]})");
    // Loading ends because the field refers to a template and does not expand its objects in
    // place, as "prefab" would.
    const engine::Template* t = Resources::LoadTemplate("Cluster");
    ASSERT_NE(t, nullptr);
    GameObject* go = Instantiate(*t);
    // The instance's field leads back to the very template it was made from.
    EXPECT_EQ(UnitAt(*go, "")->effect.get(), t);
}

TEST_F(DataTest, SceneLoadsByNameWithReferencesAcrossRoots) {
    // Manager refers to Level, a root that comes after it, so references have to wait until all
    // roots exist. Paths in a scene begin with a root's name, as in "Level/Spawn", whereas in a
    // template they begin below the root.
    content.Write("scenes/Field.json", R"({"objects": [
        {"name": "Manager", "components": [{"type": "Test.Unit", "target": {"ref": "Level/Spawn"},
                                            "buddy": {"ref": "Level"}}]},
        {"name": "Level", "components": [{"type": "Test.Unit", "label": "level"}],
         "children": [{"name": "Spawn"}]}]})");
    content.Write("scenes/Empty.json", R"({"objects": []})");
    // Gives the world the means to load scenes by name, so it has to come before the first
    // LoadSceneNow.
    engine::InstallSceneLoader(world);
    world.LoadSceneNow("Field");
    EXPECT_EQ(world.activeSceneName(), "Field");
    GameObject* manager = world.Find("Manager");
    ASSERT_NE(manager, nullptr);
    Unit* u = manager->GetComponent<Unit>();
    EXPECT_EQ(u->target.get(), world.Find("Level/Spawn"));
    EXPECT_EQ(u->buddy->label, "level");
    EXPECT_EQ(world.RootObjects().size(), 2u);

    // Loading a scene replaces the current one, so manager and u must not be used after this line.
    world.LoadSceneNow("Empty");
    EXPECT_TRUE(world.RootObjects().empty());
    // The names come without folder or extension, and Empty is listed first although Field was
    // written first.
    EXPECT_EQ(engine::SceneNames(), (std::vector<std::string>{"Empty", "Field"}));
}

TEST_F(DataTest, LayerAndTagNamesComeFromTheSettingsFile) {
    content.Write("settings/layers.json", R"({"layers": {"0": "Default", "5": "UI", "9": "Enemy"},
                                             "tags": ["Enemy", "Ally"],
                                             "collisionMatrix": {"ignore": [["Enemy", "Enemy"], ["UI", 9], [0, "UI"]]}})");
    EXPECT_EQ(engine::Layers::NameToLayer("Enemy"), 9);
    EXPECT_EQ(engine::Layers::LayerToName(9), "Enemy");
    // The unknown name "Nothing" adds no bit, so the mask is 32 + 512 = 544.
    EXPECT_EQ(engine::Layers::GetMask({"UI", "Enemy", "Nothing"}), (1 << 5) | (1 << 9));
    EXPECT_TRUE(engine::Layers::IsTag("Ally"));
    // Not in the file's list: built-in tags remain valid beside the ones from the settings.
    EXPECT_TRUE(engine::Layers::IsTag("Untagged"));
    EXPECT_FALSE(engine::Layers::IsTag("Nemesis"));
    // A pair may mix names and numbers. Both become numbers, and the order of the file is kept
    // within and between pairs: ["UI", 9] gives {5, 9} and [0, "UI"] gives {0, 5}.
    EXPECT_EQ(engine::Layers::IgnoredCollisionPairs(), (std::vector<std::pair<int, int>>{{9, 9}, {5, 9}, {0, 5}}));

    // "Enemy" is used as a tag and as a layer here, and each is looked up in its own list.
    content.Write("Grunt.json", R"({"name": "Grunt", "tag": "Enemy", "layer": "Enemy"})");
    GameObject* g = Instantiate(*Resources::LoadTemplate("Grunt"));
    EXPECT_EQ(g->layer(), 9);
    EXPECT_EQ(g->tag(), "Enemy");
}

// Nothing of a broken file is used: its names and pairs are all dropped, the built-ins stay.
TEST(LayerSettings, BrokenFileFallsBackToTheBuiltInNames) {
    // From the second case on, a valid name for layer 9 stands before the broken part, so the test
    // can tell whether any of the file was kept.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"layers": {"40": "Deep"}})", "layers.json: /layers/40"},
        {R"({"layers": {"9": "Enemy"}, "collisionMatrix": {"ignore": [["Enemy", "Lava"]]}})",
         "layers.json: /collisionMatrix/ignore/0/1: no layer \"Lava\""},
        {R"({"layers": {"9": "Enemy"}, "collisionMatrix": {"ignore": [["Enemy"]]}})",
         "layers.json: /collisionMatrix/ignore/0: expected a pair"},
        {R"({"layers": {"9": "Enemy"}, "collisionMatrix": {"ignore": [[9, 32]]}})",
         "layers.json: /collisionMatrix/ignore/0/1: no layer 32"},
        {R"({"layers": {"9": "Enemy"}, "collisionMatrix": {"collide": []}})",
         "layers.json: /collisionMatrix/collide: unknown member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Made inside the loop so that each case has its own content root and its settings are
        // read afresh.
        ContentFolder content;
        content.Write("settings/layers.json", c.text);
        // Has to exist before the first question to Layers, since that is what reads the file and
        // logs the error.
        engine::log::Capture capture;
        EXPECT_EQ(engine::Layers::NameToLayer("Water"), 4);
        // -1 stands for an unknown name. A loader that kept what it had read before the fault
        // would answer 9 in the later cases.
        EXPECT_EQ(engine::Layers::NameToLayer("Enemy"), -1);
        EXPECT_TRUE(engine::Layers::IgnoredCollisionPairs().empty());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.error));
        // Three questions were asked but one error is expected, so the broken file is not reported
        // again for each of them.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    }
}

}  // namespace
}  // namespace hf::test::data
