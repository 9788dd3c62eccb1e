// Every kit component goes through JSON and back with its fields, references and bindings.

#include <gtest/gtest.h>

#include <string>

#include "common/WorldFixture.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/kits/AnimalBehaviour.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/SplineFollower.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/KitTestTypes.h"

namespace {

// Writes each kit component to JSON, reads that text into a fresh component and writes it again;
// both texts must match. The loop also runs the path and mover built here, so references and event
// bindings make the same trip.
TEST(KitTypesTest, ComponentsRoundTripThroughJson) {
    hf::test::TestWorld tw;
    // The types must be registered before Find and Create can give anything, and the probe too,
    // since the mover's binding calls its Hold method by name.
    hf::test::kits::RegisterKitTestTypes();
    engine::Registry& registry = engine::Registry::Instance();
    EXPECT_TRUE(registry.Validate());

    // One tree, so that references inside it are written as paths and read back.
    engine::GameObject& root = tw.Make("Root");
    engine::GameObject& route = tw.Make("Route", &root);
    engine::GameObject& w0 = tw.Make("W0", &route);
    auto& path = route.AddComponent<engine::WaypointPath>();
    path.waypoints = {&w0.transform()};
    auto& probe = root.AddComponent<hf::test::kits::ArrivalProbe>();
    auto& mover = root.AddComponent<engine::WaypointMover>();
    mover.pathContainer = &path;
    // The outer list has one entry, which holds one binding; the argument 2.5 is stored with it
    // and has to survive the trip.
    mover.events = {{engine::Binding::To(probe, "Hold", 2.5f)}};
    mover.easeType = engine::Ease::InSine;

    // Values away from the defaults, for each registered kit type.
    const std::pair<const char*, const char*> cases[] = {
        {"WaypointPath", "{}"},
        {"WaypointMover", R"({"loopType": "Loop", "speed": 2})"},
        {"SplineFollower", R"({"pathMode": "Sidescroller2D", "lookAhead": 1, "loopType": "PingPong"})"},
        {"CarController", R"({"maxSpeed": 20, "brakeDeceleration": 3})"},
        {"CarAIDriver", R"({"cruiseSpeed": 4, "pathMode": "Full3D", "driveOnStart": false})"},
        {"TrafficWheel", R"({"radius": 0.5})"},
        {"TrafficAIDriver", R"({"maxSpeed": 3, "loopType": "None"})"},
        {"AnimalBehaviour", R"({"fleeTime": 7, "runAfterHtNearDistance": 2, "fleeTarget": [1, 2, 3]})"},
    };
    // The values are partial JSON: fields not named keep what they had. That is how the mover
    // still has its events and easing after its own row is applied.
    for (const auto& [typeName, values] : cases) {
        SCOPED_TRACE(typeName);
        const engine::TypeInfo* type = registry.Find(typeName);
        ASSERT_NE(type, nullptr);
        // The path and the mover reuse the components built above, while other types start from a
        // new one. The std::string makes the comparison go by content, not by pointer.
        engine::Component* original = typeName == std::string("WaypointPath") ? &path
                                      : typeName == std::string("WaypointMover")
                                          ? static_cast<engine::Component*>(&mover)
                                          : &root.AddComponent(type->Create());
        std::string error;
        ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(values, *original, &error)) << error;
        const std::string text = engine::JsonUtility::ToJson(*original);
        // The copy sits on the same root, so the paths in the text lead it to the same objects.
        engine::Component& copy = root.AddComponent(type->Create());
        ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(text, copy, &error)) << error;
        EXPECT_EQ(engine::JsonUtility::ToJson(copy), text);
    }
    // The copy was added after the original, so it is the last mover on the root. Its references
    // must point at the very same probe and path, not at duplicates.
    auto* copied = root.GetComponents<engine::WaypointMover>().back();
    ASSERT_EQ(copied->events.size(), 1u);
    EXPECT_EQ(copied->events[0][0].target(), &probe);
    EXPECT_EQ(copied->pathContainer.get(), &path);
    EXPECT_EQ(copied->easeType, engine::Ease::InSine);
    EXPECT_EQ(copied->loopType, engine::PathLoopType::Loop);
    EXPECT_EQ(root.GetComponents<engine::AnimalBehaviour>().back()->fleeTarget, engine::Vector3(1, 2, 3));
}

}  // namespace
