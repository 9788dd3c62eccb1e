// By-name messages and design-time bindings.

#include "DataTestTypes.h"
#include "engine/core/Log.h"

namespace hf::test::data {
namespace {

using engine::GameObject;

// Checks calls of component methods by name, sent as messages through the object tree or held in
// bindings, by reading what the receivers recorded. The message tests share a small tree that is
// rebuilt for each test; a Unit notes its calls as text or counts pings, and a Mover counts hits.
// The binding tests use the plain data fixture: one loads a list of bindings from a template and
// invokes it, the other makes a binding in code and destroys its receiver.
class MessagesTest : public DataTest {
protected:
    // Root (Unit) > Mid (no receiver) > Leaf (Unit, Mover); Other is a child of Leaf, inactive.
    void SetUp() override {
        root = &tw.MakeProbe<Unit>("Root");
        mid = &tw.Make("Mid", &root->gameObject());
        leaf = &tw.MakeProbe<Unit>("Leaf", mid);
        // Gives Leaf a second component with a Hit method, so one message can have two receivers
        // on one object.
        mover = &leaf->gameObject().AddComponent<Mover>();
        other = &tw.MakeProbe<Unit>("Other", &leaf->gameObject());
        other->gameObject().SetActive(false);
    }
    Unit* root = nullptr;
    GameObject* mid = nullptr;
    Unit* leaf = nullptr;
    Mover* mover = nullptr;
    Unit* other = nullptr;
};

TEST_F(MessagesTest, ReachOfEachKind) {
    // The walk starts at Leaf itself and passes Mid, which does not answer, to reach Root.
    // std::to_string prints six decimals, hence "2.500000".
    EXPECT_TRUE(engine::SendMessageUpwards(leaf->gameObject(), "Hit", 2.5f));
    EXPECT_EQ(leaf->calls, std::vector<std::string>{"Hit 2.500000"});
    EXPECT_EQ(mover->hits, 1);  // every component with the method answers
    EXPECT_EQ(root->calls, std::vector<std::string>{"Hit 2.500000"});
    EXPECT_TRUE(other->calls.empty());

    EXPECT_TRUE(engine::SendMessage(leaf->gameObject(), "Ping"));
    EXPECT_EQ(leaf->pings, 1);
    EXPECT_EQ(root->pings, 0);

    EXPECT_TRUE(engine::BroadcastMessage(root->gameObject(), "Ping"));
    EXPECT_EQ(root->pings, 1);
    // One from the SendMessage above and one from this broadcast.
    EXPECT_EQ(leaf->pings, 2);
    EXPECT_EQ(other->pings, 0);  // inactive descendants are skipped
}

TEST_F(MessagesTest, NoReceiverIsSilent) {
    engine::log::Capture capture;
    // A missing receiver shows only in the false result; it is not logged as an error.
    EXPECT_FALSE(engine::SendMessageUpwards(*mid, "ApplyDamage", 10.0f));
    EXPECT_FALSE(engine::SendMessage(leaf->gameObject(), "DoHit"));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(MessagesTest, ArgumentsAreConvertedToTheMethodsType) {
    engine::SendMessage(leaf->gameObject(), "Hit", 3);           // int to float
    engine::SendMessage(leaf->gameObject(), "Say", "hello");     // text literal to string
    engine::SendMessage(leaf->gameObject(), "Aim", engine::Ref<Unit>(root));  // component Ref to object Ref
    engine::SendMessage(leaf->gameObject(), "Ping", 42);         // argument to a method without one
    EXPECT_EQ(leaf->calls, (std::vector<std::string>{"Hit 3.000000", "Say hello", "Aim Root"}));
    // The surplus 42 is dropped and the call still made.
    EXPECT_EQ(leaf->pings, 1);

    engine::log::Capture capture;
    // Text does not convert to a float, so no call is added to the three above, and unlike a
    // missing receiver this is logged.
    engine::SendMessage(leaf->gameObject(), "Hit", std::string("hard"));
    EXPECT_EQ(leaf->calls.size(), 3u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "expected number"));
}

TEST_F(MessagesTest, ExceptionInOneReceiverDoesNotStopTheOthers) {
    engine::log::Capture capture;
    // True although both receivers throw: the result tells that a receiver was found, not that it
    // finished.
    EXPECT_TRUE(engine::SendMessageUpwards(leaf->gameObject(), "Fail"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);  // Leaf's and Root's
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Test.Unit]: boom"));
}

TEST_F(MessagesTest, RoutineMethodsStartAsRoutines) {
    // Blink runs to its first co_await inside this call, so its first entry is there before any
    // time passes.
    engine::SendMessage(leaf->gameObject(), "Blink");
    EXPECT_EQ(leaf->calls, std::vector<std::string>{"Blink started"});
    // Slightly more than the one-second wait, to leave room for rounding in the time steps.
    tw.world.RunFor(1.1f);
    EXPECT_EQ(leaf->calls, (std::vector<std::string>{"Blink started", "Blink ended"}));
}

TEST_F(DataTest, BindingsFromContentCallWithTheirArguments) {
    content.Write("Panel.json", R"({"name": "Panel", "components": [{"type": "Test.Unit", "onFire": [
        {"target": "Button", "component": "Test.Unit", "method": "Say", "arg": "hello"},
        {"method": "Hit", "arg": 2},
        {"target": "Button", "method": "Aim", "arg": {"ref": "Button/Label"}},
        {"target": "Button/Label", "component": "GameObject", "method": "SetActive", "arg": false},
        {"target": "Button", "component": "Test.Mover", "method": "Hit"},
        {"target": null, "method": "Ping"}]}],
      "children": [{"name": "Button", "components": [{"type": "Test.Unit"}, {"type": "Test.Mover"}],
                    "children": [{"name": "Label"}]}]})");
    GameObject* panel = engine::Instantiate(*engine::Resources::LoadTemplate("Panel"));
    ASSERT_NE(panel, nullptr);
    Unit* self = UnitAt(*panel, "");
    Unit* button = UnitAt(*panel, "Button");
    ASSERT_EQ(self->onFire.size(), 6u);
    // Passing self makes it the receiver of the binding that has no target.
    engine::InvokeBindings(self->onFire, *self);
    EXPECT_EQ(button->calls, (std::vector<std::string>{"Say hello", "Aim Label"}));
    EXPECT_EQ(self->calls, std::vector<std::string>{"Hit 2.000000"});  // no target: the holder
    EXPECT_FALSE(panel->transform().Find("Button/Label")->gameObject().activeSelf());
    EXPECT_EQ(button->GetComponent<Mover>()->hits, 1);
    EXPECT_FALSE(self->onFire[5].valid());  // unassigned target: nothing to call
    // A null target is not the same as a missing one: it does not fall back to the holder, so Ping
    // was not called here.
    EXPECT_EQ(self->pings, 0);
}

TEST_F(DataTest, BindingToADestroyedReceiverDoesNothing) {
    Unit& a = tw.MakeProbe<Unit>("A");
    engine::Binding b = engine::Binding::To(a, "Hit", 4);  // int converted for the float parameter
    ASSERT_TRUE(b.valid());
    EXPECT_TRUE(b.Invoke());
    EXPECT_EQ(a.calls, std::vector<std::string>{"Hit 4.000000"});
    // Destroys at once, so the next Invoke already meets a dead receiver; a must not be used from
    // here on.
    engine::DestroyImmediate(a.gameObject());
    engine::log::Capture capture;
    EXPECT_FALSE(b.Invoke());
    EXPECT_TRUE(capture.Lines().empty());

    Unit& c = tw.MakeProbe<Unit>("C");
    // The method is looked up when the binding is made, so an unknown name already shows here and
    // not first at Invoke.
    EXPECT_FALSE(engine::Binding::To(c, "Nope").valid());
}

}  // namespace
}  // namespace hf::test::data
